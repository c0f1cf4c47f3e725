#pragma once

#include <gmock/gmock.h>

#include <optional>

#include "engine/World.h"
#include "engine/scene/Node.h"
#include "support/FakePlatform.h"

namespace engine {

/// An empty world on a fake machine. The test fails on any fault report that it has not taken.
class WorldTest : public ::testing::Test {
protected:
    WorldTest();
    ~WorldTest() override;

    /// Drops the world as a crash would, and starts an empty one on the same machine.
    void Restart();

    /// Frames of 1/30 s; the wall clock moves with them.
    void Step(int frames = 1);
    void Run(Seconds seconds);
    /// False when `holds` has not come true within `limit`.
    [[nodiscard]] bool RunUntil(const std::function<bool()>& holds, Seconds limit = 30);

    /// Instantiates a packed `<node>` element: no styles, palette names or expressions.
    static Node& Build(std::string_view xml, Ref<Node> parent = {});

    std::vector<std::string> TakeFaults() { return std::exchange(world->faults, {}); }

    FakePlatform machine;
    std::optional<World> world;
};

}  // namespace engine
