/*
 * Checks that listeners added or removed during a raise take effect only from the next one, and
 * that a copied signal keeps its own list.
 */
#include "engine/core/Signal.h"

#include <gmock/gmock.h>

namespace engine {
namespace {

using ::testing::ElementsAre;

TEST(SignalTest, ARaiseReachesThoseListeningWhenItBeganWhateverTheyDoMeanwhile) {
    Signal<int> signal;
    std::vector<std::string> heard;
    const auto note = [&](std::string name) {
        return Callback<int>(kNoOwner,
                             [&heard, name](int value) { heard.push_back(name + std::to_string(value)); });
    };
    signal.Add(note("a"));
    // Changes the signal from inside its own raise: 1 adds a listener, 2 removes them all.
    signal.Add({kNoOwner, [&](int value) {
                    heard.push_back("b" + std::to_string(value));
                    if (value == 1) signal.Add(note("late"));
                    if (value == 2) signal.Clear();
                }});
    signal.Add(note("c"));
    const Signal<int> copy = signal;  // Keeps the listeners it was made with.

    signal.Raise(1);
    EXPECT_THAT(heard, ElementsAre("a1", "b1", "c1"));
    heard.clear();
    signal.Raise(2);
    // "late", added during raise 1, hears 2 for the first time. The clearing by "b" does not keep
    // "c" and "late" from hearing that raise.
    EXPECT_THAT(heard, ElementsAre("a2", "b2", "c2", "late2"));
    heard.clear();
    signal.Raise(3);
    EXPECT_THAT(heard, ElementsAre());
    copy.Raise(4);
    EXPECT_THAT(heard, ElementsAre("a4", "b4", "c4"));
}

}  // namespace
}  // namespace engine
