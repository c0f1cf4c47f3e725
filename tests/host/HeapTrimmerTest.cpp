#include "host/platform/HeapTrimmer.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace host {
namespace {

constexpr std::size_t kMb = std::size_t{1} << 20;

TEST(HeapTrimmer, TrimsOnceEnoughIdleBytesHaveGatheredSinceTheLastTrim) {
    struct Look {
        std::size_t idle;  ///< Resident bytes beyond those in use at a look.
        bool due;
        std::size_t leftByTrim = 0;  ///< What the trim leaves, when one is due.
    };
    // Loading frees much, which a trim gives back, all but a little; the game then takes some of what is
    // left into use again and frees it, and only bytes freed beyond the mark call for another trim.
    const std::vector<Look> looks = {
        {0, false},
        {HeapTrimmer::kGathered - 1, false},
        {100 * kMb, true, 90 * kMb},
        {90 * kMb, false},
        {90 * kMb + HeapTrimmer::kGathered - 1, false},
        {60 * kMb, false},
        {60 * kMb + HeapTrimmer::kGathered, true, 70 * kMb},
        {70 * kMb, false},
    };
    HeapTrimmer trimmer;
    for (std::size_t i = 0; i < looks.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(trimmer.IsDue(looks[i].idle), looks[i].due);
        if (looks[i].due) trimmer.Trimmed(looks[i].leftByTrim);
    }
}

#if defined(__GLIBC__) && !defined(__SANITIZE_ADDRESS__)
TEST(HeapTrimmer, LargeBlocksGoBackAsTheyAreFreedEvenAfterLargerOnes) {
    const HeapTrimmer trimmer;
    // Left alone, the allocator would keep blocks below the largest freed so far among the rest.
    void* volatile larger = std::malloc(30 * kMb);
    std::free(larger);
    const std::size_t before = mallinfo2().hblkhd;
    void* volatile block = std::malloc(20 * kMb);
    EXPECT_GE(mallinfo2().hblkhd, before + 20 * kMb);
    std::free(block);
    EXPECT_EQ(mallinfo2().hblkhd, before);
}
#endif

}  // namespace
}  // namespace host
