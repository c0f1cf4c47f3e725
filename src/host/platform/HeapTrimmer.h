#pragma once

#include <cstddef>

namespace host {

/// Gives the pages that the heap holds free back to the system once enough of them have gathered. Loading,
/// and a window's first showing, free far more than the game keeps afterwards, and the allocator keeps
/// whatever lies below the top of its heap resident until it is told otherwise.
class HeapTrimmer {
public:
    /// Free bytes beyond those that the last trim left, past which the next look trims.
    static constexpr std::size_t kGathered = std::size_t{16} << 20;
    /// Frames between looks at the heap, which cost about as much as its free blocks are many.
    static constexpr int kFramesBetweenLooks = 30;

    /// Whether a heap holding `freeBytes` free should give them back now. Free blocks that a trim has given
    /// back stay counted as free, so what it leaves is the mark from which new free bytes gather.
    bool IsDue(std::size_t freeBytes);
    /// A trim has left the heap with `freeBytes` free.
    void Trimmed(std::size_t freeBytes) { left = freeBytes; }

    /// Once a frame: looks at the heap every so many frames and trims it when that is due.
    void Frame();

private:
    std::size_t left = 0;
    int framesToLook = 0;
};

}  // namespace host
