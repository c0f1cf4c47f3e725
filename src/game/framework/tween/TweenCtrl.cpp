/*
 * Builds tweens for poses, colours and the camera, and flies reward icons from one point to
 * another. The static helpers that animate start a tween on the object given and hand the callback
 * to its completion. ShowAwardEffect starts the coroutine Fly, which borrows icons from GamePool,
 * puts a burst and a flight for each on one timeline, and returns each icon as it lands.
 */
#include "game/framework/tween/TweenCtrl.h"

#include "engine/core/Random.h"
#include "engine/render/Camera.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiTweens.h"
#include "game/framework/pool/GamePool.h"

namespace game {

namespace {

constexpr std::string_view kAwardIcon = "GUINew/UIItem/AwardGold.prefab";
constexpr Seconds kShortestBurst = 0.4f;
constexpr Seconds kLongestBurst = 0.6f;
constexpr Seconds kShortestFlight = 0.8f;
constexpr Seconds kLongestFlight = 1.2f;

}  // namespace

// Holds the arguments of one award effect by value, because Fly goes on after ShowAwardEffect has
// returned and its parameters are gone.
struct TweenCtrl::Flight {
    Vec3 from;
    Vec3 to;
    Ref<Node> parent;
    AssetPtr<Sprite> sprite;
    int count;
    int siblingIndex;
    Action onFinish;
};

void TweenCtrl::MoveToPos(Node& node, Vec3 position, Vec3 rotation, Action call, Seconds length) {
    Timeline(node)
        .Append(TweenPosition(node, position, length))
        .Join(TweenRotation(node, rotation, length))
        .OnComplete(std::move(call));
}

// The wait comes after the move and holds back only the callback: a length of 1 with a delayCall
// of 0.5 runs it at 1.5.
void TweenCtrl::TweenMove(Node& node, Vec3 position, Seconds length, Action call, Seconds delayCall) {
    Timeline(node)
        .Append(TweenPosition(node, position, length))
        .AppendInterval(delayCall)
        .OnComplete(std::move(call));
}

void TweenCtrl::TweenRotate(Node& node, Vec3 rotation, Seconds length, Action call) {
    TweenRotation(node, rotation, length).OnComplete(std::move(call));
}

void TweenCtrl::DoLocalMoveY(Node& node, float y, Seconds length, Seconds delay, Action call) {
    TweenLocalY(node, y, length).SetDelay(delay).SetEase(Ease::InSine).OnComplete(std::move(call));
}

void TweenCtrl::TweenFade(Graphic& graphic, float alpha, Seconds length, Action call) {
    TweenAlpha(graphic, alpha, length).OnComplete(std::move(call));
}

void TweenCtrl::DoImageColoe(Graphic& graphic, Color color, Seconds length, Action call) {
    TweenColor(graphic, color, length).OnComplete(std::move(call));
}

void TweenCtrl::TweenCameraFOV(Camera& camera, float degrees, Seconds length) {
    Tween::PauseAll(camera);
    // Only one tween of this kind may write fieldOfView; the new one begins at the current value,
    // so a change halfway does not jump.
    tweener.Kill();
    tweener = TweenValue(camera, camera.fieldOfView, degrees, length,
                         [&camera](float value) { camera.fieldOfView = value; });
}

void TweenCtrl::ShowAwardEffect(Vec3 startPos, Vec3 targetPos, Ref<Node> parent, AssetPtr<Sprite> sprite,
                                int count, int siblingIndex, Action onFinish) {
    StartTask(Fly({startPos, targetPos, std::move(parent), std::move(sprite), count, siblingIndex,
                   std::move(onFinish)}));
}

Task TweenCtrl::Fly(Flight flight) {
    co_await NextFrame();

    GamePool& pool = GamePool::Instance();
    Timeline timeline(this);
    // The parent may be a window that has closed meanwhile; `onFinish` is still due.
    for (int i = 0; i < flight.count && flight.parent; ++i) {
        Node& icon = pool.GetObj(kAwardIcon);
        icon.Get<Image>()->overrideSprite = flight.sprite;
        icon.SetParent(flight.parent);
        // kOnTop is -1 and no real index, so the icon then stays where SetParent put it.
        if (flight.siblingIndex != kOnTop) icon.SetSiblingIndex(flight.siblingIndex);
        icon.SetPosition(flight.from);

        const Seconds burst = Random::Range(kShortestBurst, kLongestBurst);
        timeline.Insert(0, TweenPosition(icon, flight.from + Random::InsideUnitSphere(), burst));
        const Seconds length = Random::Range(kShortestFlight, kLongestFlight);
        const Action recover(pool,
                             [&pool, landed = Ref<Node>(icon)] { pool.RecoveryUIItemObj(landed, false); });
        // Starts where this icon's burst ends: a burst of 0.5 and a length of 1 land it at 1.5.
        // Icons land at different times, while onFinish waits for the whole timeline.
        timeline.Insert(burst,
                        TweenPosition(icon, flight.to, length).SetEase(Ease::InQuart).OnComplete(recover));
    }
    timeline.SetEase(Ease::OutSine).IgnoreTimeScale().OnComplete(flight.onFinish);
}

}  // namespace game
