#include <fstream>
#include <regex>

#include "engine/scene/Scene.h"
#include "game/data/tables/WorkshopTables.h"
#include "game/support/WorkshopTest.h"

namespace game {
namespace {

/// The first name in backticks of each numbered line of the section "The game's frame".
std::vector<std::string> DocumentedOrder() {
    std::ifstream doc(FORECOURT_SOURCE_DIR "/docs/architecture.md");
    const std::regex numbered(R"(^\d+\. `(\w+)`)");
    std::vector<std::string> systems;
    bool inSection = false;
    for (std::string line; std::getline(doc, line);) {
        if (line.starts_with("## ")) inSection = line == "## The game's frame";
        std::smatch match;
        if (inSection && std::regex_search(line, match, numbered)) systems.push_back(match[1]);
    }
    return systems;
}

/// Each class that ticks, once, where its first component ticks.
std::vector<std::string> TickingClasses() {
    std::vector<std::string> classes;
    for (const Ref<Component>& component : Scene::Current().Ticking()) {
        std::string name = TypeName(typeid(*component));
        if (std::ranges::find(classes, name) == classes.end()) classes.push_back(std::move(name));
    }
    return classes;
}

class FrameTest : public WorkshopTest {};

// A built workshop past the level of day and night, on the home screen, while a job runs.
TEST_F(FrameTest, TheSystemsTickInTheDocumentedOrderAndWhatPlayCreatesTicksAfterThem) {
    const std::vector<std::string> documented = DocumentedOrder();
    ASSERT_GE(documented.size(), 10u) << "docs/architecture.md lists the game's frame";
    BuildEverything();
    Data().SetPopularity(GameConfigDataBase::Require<ShengwanLv>(8).Shengwang);
    Reopen();
    CollectOfflineIncome();
    ASSERT_TRUE(RunUntilShown("WorkProgressUI", 60));
    Step();

    const std::vector<std::string> ticking = TickingClasses();
    const auto systems = std::views::take(ticking, static_cast<std::ptrdiff_t>(documented.size()));
    EXPECT_THAT(std::vector(systems.begin(), systems.end()), testing::ElementsAreArray(documented));
    EXPECT_THAT(ticking, testing::Contains("WorkProgressUI")) << "a job bar ticks after every system";
}

}  // namespace
}  // namespace game
