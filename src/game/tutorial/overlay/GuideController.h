#pragma once

#include "engine/scene/Node.h"
#include "engine/tween/Tween.h"
#include "game/Prelude.h"

namespace engine {
class Image;
}

namespace game {

enum class GuideType { Rect, Circle };

/// The dim mask that a tutorial (`GuideCtrl`) plays on, and the hole in it that frames what to look
/// at. The mask takes every tap, inside the hole too and also while it is clear.
class GuideController : public Component {
public:
    void Dim(Seconds length);
    /// The hole closes at once.
    void Clear(Seconds length);
    /// Opens a hole that shrinks onto `target`, a child of the mask. A circle goes through its corners.
    void Guide(const Node& target, GuideType guideType);

private:
    void OnCreate() override;
    void FadeTo(float alpha, Seconds length);

    Ref<Image> mask;
    Tween fade;
    Tween shrink;
};

}  // namespace game
