#pragma once

#include "engine/assets/Sprite.h"
#include "engine/math/Color.h"
#include "engine/scene/Node.h"
#include "engine/tween/Tween.h"
#include "game/framework/core/Singleton.h"

namespace engine {
class Camera;
class Graphic;
}  // namespace engine

namespace game {

/// The game's ready-made animations. Each runs its `call` once, at its end.
class TweenCtrl : public Component, public SceneSingleton<TweenCtrl> {
public:
    static constexpr int kOnTop = -1;

    // Poses in the world, with Euler angles
    static void MoveToPos(Node& node, Vec3 position, Vec3 rotation, Action call, Seconds length);
    static void TweenMove(Node& node, Vec3 position, Seconds length, Action call = {}, Seconds delayCall = 0);
    static void TweenRotate(Node& node, Vec3 rotation, Seconds length, Action call = {});
    static void DoLocalMoveY(Node& node, float y, Seconds length, Seconds delay, Action call = {});
    /// Stops the node's tweens where they stand.
    static void KillTween(Node& node) { Tween::KillAll(node); }

    // Images and texts
    static void TweenFade(Graphic& graphic, float alpha, Seconds length, Action call = {});
    static void DoImageColoe(Graphic& graphic, Color color, Seconds length, Action call = {});

    /// In place of the previous one.
    void TweenCameraFOV(Camera& camera, float degrees, Seconds length);
    void TweenRacingKill() { recingSeq.Kill(); }

    /// Scatters `count` icons around `startPos` and flies them to `targetPos`, in 1.2 to 1.8 real seconds.
    /// Without a sprite they are coins.
    void ShowAwardEffect(Vec3 startPos, Vec3 targetPos, Ref<Node> parent, AssetPtr<Sprite> sprite, int count,
                         int siblingIndex = kOnTop, Action onFinish = {});

    Timeline recingSeq;  ///< The race camera's move, while one is held.

private:
    struct Flight;

    void OnCreate() override { BecomeInstance(); }
    Task Fly(Flight flight);

    Tween tweener;
};

}  // namespace game
