#pragma once

#include "engine/scene/Node.h"
#include "game/Prelude.h"

namespace game {

/// The component of the map.
class SceneMgr : public Component {
public:
    /// The part of the map at `path`; empty when there is none.
    Ref<Node> GetScene(std::string_view path) const { return GetNode().Find(path); }
    /// Switches the speed-up effects of the stop and of every kind of bay that is open.
    void ADSpeedEff(bool on) const;
};

}  // namespace game
