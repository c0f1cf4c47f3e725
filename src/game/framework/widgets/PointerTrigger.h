#pragma once

#include <boost/describe/class.hpp>

#include "engine/input/Input.h"
#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"
#include "game/Prelude.h"

namespace game {

/// Makes the button beside it swell while pressed, and refuses a press that follows any other too
/// closely. An accepted press enables the button: to switch one off, clear its `interactable`.
class PointerTrigger : public Component {
public:
    using Handler = Callback<const PointerEvent&>;

    void Init(Handler onPointerDown, Handler onPointerUp);

    void OnPointerDown(const PointerEvent& pointer) override;
    void OnPointerUp(const PointerEvent& pointer) override;
    /// The scale that a press swells from. Whatever else scales the button sets it here, so that a
    /// press under way neither loses the new scale nor brings back the old one.
    void SetRestScale(Vec3 scale);

    bool ignoreRay = true;  ///< A release keeps the same frame's tap from reaching the scene.
    float btnScaleValue = 1.1f;
    /// From an accepted press to the release. A hold-to-repeat button reads it, and may clear it.
    bool pointerDown = false;

private:
    void OnDisable() override;
    void ScaleTo(float scale);
    void SwellTo(float factor);

    Handler triggerPointerDown;
    Handler triggerPointerUp;
    Tween swell;
    Vec3 rest{1};
    float swollen = 1;  ///< Over `rest`, while a press or its release is under way.
    bool resting = true;

    BOOST_DESCRIBE_CLASS(PointerTrigger, (), (ignoreRay, btnScaleValue), (), ())
};

}  // namespace game
