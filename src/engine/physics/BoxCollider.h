#pragma once

#include <boost/describe/class.hpp>

#include "engine/math/Math.h"
#include "engine/scene/Component.h"

namespace engine {

/// Marks the root of something that moves. The trigger boxes below one body never touch each other,
/// and two boxes touch only when at least one belongs to a body.
class Body final : public Component {};

/// An oriented box that moves with its node. Rays hit it. Two trigger boxes tell the components on
/// their nodes when they start and stop touching, also when one of them is disabled or destroyed.
class BoxCollider : public Component {
public:
    Vec3 center{0};
    Vec3 size{1};
    bool isTrigger = false;

private:
    void OnEnable() override;
    void OnDisable() override;

    BOOST_DESCRIBE_CLASS(BoxCollider, (), (center, size, isTrigger), (), ())
};

}  // namespace engine
