/*
 * Runs the whole game for a test: it launches, waits frame by frame, finds nodes by path and
 * checks the layout. The launch helpers build on each other, from BeginLaunch up to
 * LaunchToHomeScreen, and each begins with a restart, so saves must be stored beforehand. The
 * waiting helpers return false at their limit, whereas Find and the launches throw.
 */
#include "game/support/GameTest.h"

#include <stdexcept>

#include "drive/Sight.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiQueries.h"
#include "game/Game.h"
#include "game/data/save/SavePath.h"
#include "host/renderer/Screenshot.h"

namespace game {

namespace {

constexpr int kStartEventFrames = 6;
constexpr Seconds kWindowOpening = 0.4f;

}  // namespace

GameTest::GameTest() {
    machine.application->readOnlyFolder = FORECOURT_DATA_DIR;
    machine.application->writableFolder = writableFolder.Path();
}

void GameTest::BeginLaunch() {
    Restart();
    // Comes after the restart, because the recorder is installed on the platform that is current
    // at that moment.
    RecordAnalytics();
    game::Launch();
}

void GameTest::Launch() {
    BeginLaunch();
    // The packed tables arrive in some frame of the launch, and are read in later ones.
    const auto hasLoaded = [this] {
        // Repeated at each check: packed tables that arrive in between would otherwise take the
        // place of the test's own.
        MountOwnTables();
        return HasLoaded();
    };
    if (!RunUntil(hasLoaded))
        throw std::runtime_error("loading does not end: " + machine.application->failure);
    Step(kStartEventFrames);
}

void GameTest::LaunchStartedGame() {
    // This is a merge, so other player data that a test stored earlier survives.
    Store(SavePath::PLAYER_DATA,
          R"({"guideData": {"isStart": true, "isNewTask2": true, "isNewNight": true}})");
    Launch();
}

void GameTest::CollectOfflineIncome() {
    // No window within half a second is a normal case, and the wait below then ends at once.
    if (RunUntilShown("OfflineUI", 0.5f)) Tap("OfflineUI/Content/GetButton");
    if (!RunUntilGone("OfflineUI")) throw std::runtime_error("the offline window stays open");
}

void GameTest::LaunchToHomeScreen() {
    LaunchStartedGame();
    CollectOfflineIncome();
    Windows().CloseAllUI();
}

void GameTest::Away(double seconds) {
    // The clock jumps while the focus is away, so the game meets the gap as a real absence, and
    // the extra frame lets it react to the return.
    world->SetFocus(false);
    machine.application->now = machine.application->now.AddSeconds(seconds);
    world->SetFocus(true);
    Step();
}

Node& GameTest::Find(std::string_view path) {
    const std::vector<Ref<Node>> nodes = drive::FindActive(path);
    if (nodes.empty()) throw std::runtime_error("there is no active " + std::string(path));
    return *nodes.front();
}

bool GameTest::IsShown(std::string_view path) {
    return static_cast<bool>(drive::FindShown(path));
}

std::string GameTest::TextOf(std::string_view path) {
    return drive::TextOf(Find(path)).value_or("");
}

bool GameTest::RunUntilShown(std::string_view path, Seconds limit) {
    return RunUntil([&] { return IsShown(path); }, limit);
}

bool GameTest::RunUntilGone(std::string_view path, Seconds limit) {
    // Waits until no active node is left at the path, not merely until it is out of sight.
    return RunUntil([&] { return drive::FindActive(path).empty(); }, limit);
}

void GameTest::CheckLayout(const Node& layer) {
    for (const Ref<Node>& part : layer.Children()) {
        for (const auto& [label, other] : TouchingTexts(*part)) {
            ADD_FAILURE() << label->GetNode().Path() << " touches " << other->GetNode().Path();
        }
        for (const Ref<Node>& widget : WidgetsCutByTheScreen(*part)) {
            ADD_FAILURE() << widget->Path() << " is cut by the screen's edge";
        }
    }
}

void GameTest::Shot(std::string_view name) {
    // Measured any earlier, a window still in its opening movement would give false positions.
    Run(kWindowOpening);
    for (const Ref<Text>& label : SpillingTexts()) {
        // ADD_FAILURE does not stop the test, so one call reports every fault of a screen and
        // still takes the picture.
        ADD_FAILURE() << label->GetNode().Path() << " has no room for \"" << label->text << '"';
    }
    // Each window, bar and overlay on its own: the items over the map move with it, and are left out.
    for (const Canvas* canvas : Canvas::All()) {
        for (const Ref<Node>& layer : canvas->GetNode().Children()) {
            if (layer->name == "UIItemContent" || layer->name == "UIItemContent_3D") continue;
            CheckLayout(*layer);
        }
    }

    // The language is part of the file's name, so runs in several languages can share a folder.
    if (const char* folder = std::getenv("FORECOURT_SHOTS")) {
        host::Screenshot().Save(fmt::format("{}/{}-{}.png", folder, name, machine.application->language));
    }
}

}  // namespace game
