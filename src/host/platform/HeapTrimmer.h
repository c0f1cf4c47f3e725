#pragma once

#include <cstddef>

namespace host {

/// Gives the pages that the heap holds free back to the system once enough of them have gathered. Loading,
/// and a window's first showing, free far more than the game keeps afterwards, and the allocator keeps
/// whatever lies below the top of its heap resident until it is told otherwise; pages given back and taken
/// into use again are resident once more when they are freed again.
class HeapTrimmer {
public:
    /// Blocks of this size or more get pages of their own, which go back to the system as soon as they are
    /// freed. The allocator would raise this bound to the largest such block freed so far (the pictures
    /// decoded at loading, many MB), and then keep the blocks that the graphics driver takes and frees
    /// every frame among the rest, where their pages stay resident, freed, until a trim.
    static constexpr std::size_t kOwnPages = std::size_t{256} << 10;
    /// Resident bytes beyond those in use, above what the last trim left, past which the next look trims.
    static constexpr std::size_t kGathered = std::size_t{2} << 20;
    /// Frames between looks at the heap, which cost about as much as its free blocks are many.
    static constexpr int kFramesBetweenLooks = 30;

    /// Sets the allocator's bound for blocks of their own to `kOwnPages`, for the whole program.
    HeapTrimmer();

    /// Whether the heap should give its free pages back now, with `idle` resident bytes of the program
    /// beyond those in use. Those that the heap takes into use again lower the mark from which they gather.
    bool IsDue(std::size_t idle);
    /// A trim has left `idle` resident bytes beyond those in use.
    void Trimmed(std::size_t idle) { left = idle; }

    /// Once a frame: looks at the heap every so many frames and trims it when that is due.
    void Frame();

private:
    std::size_t left = 0;
    int framesToLook = 0;
};

}  // namespace host
