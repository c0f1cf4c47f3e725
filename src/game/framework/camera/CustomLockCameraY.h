#pragma once

#include <boost/describe/class.hpp>

#include "engine/scene/Node.h"
#include "game/Prelude.h"

namespace game {

/// Holds a following camera at one height, so that it neither rises nor falls with its car.
class CustomLockCameraY : public Component {
public:
    float m_YPosition = 10;

private:
    void LateTick() override {
        const Vec3 position = GetNode().Position();
        GetNode().SetPosition({position.x, m_YPosition, position.z});
    }

    BOOST_DESCRIBE_CLASS(CustomLockCameraY, (), (m_YPosition), (), ())
};

}  // namespace game
