#pragma once

#include <boost/describe/class.hpp>

#include "engine/scene/Node.h"

namespace engine {

/// Its parent's layout leaves this node alone.
class IgnoreLayout final : public Component {};

/// Sizes its node or places its children, at the end of every frame in which it runs.
class Layout : public Component {
public:
    /// Settles every enabled layout on and below `root` now, active or not.
    static void Rebuild(const Node& root);
    static void UpdateRunning();

    /// Whether the node takes the size of what is in it.
    bool fitWidth = false;
    bool fitHeight = false;

protected:
    /// Says whether anything moved. Nested layouts are applied again and again until nothing does.
    virtual bool Apply() = 0;

    /// The children to place, in order; valid until the next call.
    const std::vector<Node*>& Items();
    /// Gives the node `size` along the fitted axes, and says whether that changed it.
    bool Fit(Vec2 size);

private:
    void OnEnable() override;
    void OnDisable() override;

    std::vector<Node*> items;

    BOOST_DESCRIBE_CLASS(Layout, (), (fitWidth, fitHeight), (), ())
};

/// Anchors `child` to its parent's top left, with its own top left `corner` units to the right and
/// down from there. Says whether that changed anything.
bool PlaceFromTopLeft(Node& child, Vec2 corner, Vec2 size);

}  // namespace engine
