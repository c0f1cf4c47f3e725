#include "host/platform/HeapTrimmer.h"

#include <algorithm>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace host {

bool HeapTrimmer::IsDue(std::size_t freeBytes) {
    // Free blocks taken into use again no longer count, whether or not they had been given back.
    left = std::min(left, freeBytes);
    return freeBytes - left >= kGathered;
}

void HeapTrimmer::Frame() {
    if (--framesToLook > 0) return;
    framesToLook = kFramesBetweenLooks;
#if defined(__GLIBC__)
    if (!IsDue(mallinfo2().fordblks)) return;
    malloc_trim(0);
    Trimmed(mallinfo2().fordblks);
#endif
}

}  // namespace host
