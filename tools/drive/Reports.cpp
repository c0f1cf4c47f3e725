/*
 * Describes the running game in three ways: an indented outline of a node tree, a JSON record of
 * counters, and layout warnings on stderr. The outline is built by recursion, children before
 * parent, from what is shown or can be tapped. The code here only reads the scene and the game's
 * data.
 */
#include "drive/Reports.h"

#include <fmt/format.h>
#include <unistd.h>

#include <fstream>

#include "drive/Sight.h"
#include "engine/scene/Scene.h"
#include "engine/task/TaskScheduler.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiQueries.h"
#include "game/data/GameDataMgr.h"
#include "game/framework/events/EventMgr.h"

namespace drive {
namespace {

// A node neither shown nor tappable takes its whole subtree with it. Children come first, because
// a plain node earns its line only through them.
std::string OutlineAt(const Node& node, int depth) {
    if (!IsShown(node) && !CanBeTapped(node)) return {};
    std::string below;
    for (const Ref<Node>& child : node.Children()) below += OutlineAt(*child, depth + 1);

    std::string marks;
    // Written as JSON, a text with a line break still takes one line of the outline.
    if (const auto text = OwnText(node)) marks += " " + Json(*text).ToString();
    if (CanBeTapped(node)) {
        marks += " [tap]";
    } else if (IsTappableObject(node)) {
        marks += " [out of reach]";
    }
    // Depth 0 is exempt, so a visible root gets a line even when there is nothing to tell.
    if (marks.empty() && below.empty() && depth > 0 && !IsWidget(node)) return {};
    // The empty string is padded to the indent, four spaces at depth 2. `below` brings its own
    // line ends.
    return fmt::format("{:{}}{}{}\n{}", "", 2 * depth, UniqueName(node), marks, below);
}

// The counts are in pages: 25600 pages of 4096 bytes give 100. Fractions are dropped, and an
// unreadable file gives 0.
std::int64_t ResidentMegabytes() {
    std::int64_t totalPages = 0;
    std::int64_t residentPages = 0;
    std::ifstream("/proc/self/statm") >> totalPages >> residentPages;
    return residentPages * sysconf(_SC_PAGESIZE) / (1024 * 1024);
}

}  // namespace

std::string Outline(const Node& root) {
    return OutlineAt(root, 0);
}

Json Stats(const DrivenGame& game) {
    const auto& data = game::GameDataMgr::Instance();
    return Json::Members{
        {"seconds", game.SecondsPlayed()},
        {"level", data.Level()},
        {"money", game::GameUtils::ListToDigits(data.Money())},
        {"popularity", data.Popularity()},
        {"nodes", Scene::Current().NodeCount()},
        {"tasks", World::Current().Single<TaskScheduler>().Count()},
        {"subscriptions", game::EventMgr::Instance().SubscriptionCount()},
        {"rss_mb", ResidentMegabytes()},
        {"draw_calls", game.LastShot().drawCalls},
        {"triangles", game.LastShot().triangles},
    };
}

void WarnOfLayoutFaults() {
    for (const Ref<Text>& text : SpillingTexts()) {
        fmt::print(stderr, "warning: {} does not fit {}\n", Json(text->text).ToString(),
                   text->GetNode().Path());
    }
    // Each window, bar and overlay on its own; the items over the map move with it.
    for (const Canvas* canvas : Canvas::All()) {
        for (const Ref<Node>& layer : canvas->GetNode().Children()) {
            if (layer->name == "UIItemContent" || layer->name == "UIItemContent_3D") continue;
            for (const Ref<Node>& part : layer->Children()) {
                for (const auto& [label, other] : TouchingTexts(*part)) {
                    fmt::print(stderr, "warning: {} touches {}\n", label->GetNode().Path(),
                               other->GetNode().Path());
                }
                for (const Ref<Node>& widget : WidgetsCutByTheScreen(*part)) {
                    fmt::print(stderr, "warning: the screen's edge cuts {}\n", widget->Path());
                }
            }
        }
    }
}

}  // namespace drive
