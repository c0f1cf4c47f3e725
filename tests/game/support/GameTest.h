#pragma once

#include "drive/Hand.h"
#include "game/framework/windows/UIMgr.h"
#include "game/support/DataTest.h"
#include "host/platform/TemporaryFolder.h"

namespace game {

/// The real game on the packed content, with its stores in memory. `Store` a small save, launch, and play.
/// A path is the end of a node's path, as in the driver's scripts.
class GameTest : public DataTest {
protected:
    GameTest();

    /// Crashes whatever runs, and starts the game anew without playing a frame.
    void BeginLaunch();
    /// The same, and plays until loading has ended and the start events have had their turn.
    void Launch();
    /// The same for a player who is past the opening tutorial, and whom no other will interrupt.
    void LaunchStartedGame();
    /// Collects the offline income if its window comes, and waits until it has gone.
    void CollectOfflineIncome();
    /// A started game on the home screen: the offline income collected and every window closed.
    void LaunchToHomeScreen();
    /// The player leaves for so long, and comes back.
    void Away(double seconds);

    /// Through the pointer; throws when something else would take the press.
    void Tap(std::string_view path) { hand.Tap(path); }
    /// The first active node at `path`; throws when there is none.
    static Node& Find(std::string_view path);
    static bool IsShown(std::string_view path);
    /// Its own text or the first below it, without tags.
    static std::string TextOf(std::string_view path);
    [[nodiscard]] bool RunUntilShown(std::string_view path, Seconds limit = 30);
    [[nodiscard]] bool RunUntilGone(std::string_view path, Seconds limit = 30);

    /// Lets an opening window settle, and fails on a text that spills, on texts that touch and on a
    /// widget that the screen's edge cuts. When the environment's FORECOURT_SHOTS names a folder, it also
    /// draws "<name>-<language>.png" there.
    void Shot(std::string_view name);

    static UIMgr& Windows() { return UIMgr::Instance(); }
    static std::int64_t Cash() { return GameUtils::ListToNum(Data().Money()); }

private:
    /// Each window, bar and overlay of a layer on its own.
    static void CheckLayout(const Node& layer);

    struct Frames final : drive::Stepper {
        explicit Frames(GameTest& test) : test(test) {}
        void Step() override { test.Step(); }

        GameTest& test;
    };

    host::TemporaryFolder writableFolder;

protected:
    Frames frames{*this};
    drive::Hand hand{frames};  ///< Holds, drags, zooms and types.
};

}  // namespace game
