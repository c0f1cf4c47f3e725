/*
 * Every thirty frames compares the resident bytes outside the heap's use with the lowest figure
 * since the last trim, and trims once 2 MB have gathered above it. Without glibc only the
 * countdown runs.
 */
#include "host/platform/HeapTrimmer.h"

#include <algorithm>
#include <fstream>

#if defined(__GLIBC__)
#include <malloc.h>
#include <unistd.h>
#endif

namespace host {
namespace {

#if defined(__GLIBC__)
/// The program's resident bytes beyond those that the heap has in use, blocks of their own included.
std::size_t Idle() {
    std::size_t pages = 0;
    std::size_t resident = 0;
    std::ifstream("/proc/self/statm") >> pages >> resident;
    const struct mallinfo2 heap = mallinfo2();
    const std::size_t bytes = resident * static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
    // The min keeps the unsigned difference at zero when the heap counts more bytes than are
    // resident.
    return bytes - std::min(bytes, heap.uordblks + heap.hblkhd);
}
#endif

}  // namespace

HeapTrimmer::HeapTrimmer() {
#if defined(__GLIBC__)
    mallopt(M_MMAP_THRESHOLD, static_cast<int>(kOwnPages));
#endif
}

bool HeapTrimmer::IsDue(std::size_t idle) {
    // Lowering the mark first also keeps the subtraction below from wrapping.
    left = std::min(left, idle);
    return idle - left >= kGathered;
}

void HeapTrimmer::Frame() {
    if (--framesToLook > 0) return;
    framesToLook = kFramesBetweenLooks;
#if defined(__GLIBC__)
    if (!IsDue(Idle())) return;
    malloc_trim(0);
    Trimmed(Idle());
#endif
}

}  // namespace host
