/*
 * Holds the motions and colours that the workshop's panels share. Panels slide over the bottom
 * edge while the camera shifts its aim so that a place shows in the gap above them. The remaining
 * helpers mark what the player can afford or has the level for.
 */
#include "game/workshop/panels/PanelSupport.h"

#include "engine/render/Camera.h"
#include "game/data/GameDataMgr.h"
#include "game/framework/camera/CameraCtrl.h"
#include "game/framework/scene/GameMgr.h"
#include "game/framework/sound/SoundMgr.h"
#include "game/framework/windows/HomeScreen.h"
#include "game/framework/windows/UIMgr.h"
#include "game/framework/windows/Window.h"

namespace game {

namespace {

constexpr Seconds kSlide = 0.2f;
constexpr Seconds kGlide = 0.15f;
/// The height of the currency counters at the screen's top.
constexpr float kCounters = 100;

Vec3 GroundAt(const Camera& camera, float screenY) {
    const Ray ray = camera.ScreenRay({kScreenSize.x / 2, screenY});
    // Solves for the point where the ray meets height 0: from a height of 10 with a slope of -0.5,
    // the distance is 20. The ray must not be level, or this divides by zero.
    return ray.At(-ray.origin.y / ray.direction.y);
}

}  // namespace

void SlidePanelIn(Node& content) {
    UIMgr::PlayAniTarget(content, content.Size().y / 2, true, kSlide);
}

void SlidePanelOut(Node& content) {
    // A slide-in that is still running would pull against this one.
    Tween::KillAll(content);
    UIMgr::PlayAniTarget(content, -content.Size().y / 2, false, kSlide);
}

void PutPanelAway(Node& content) {
    SlidePanelOut(content);
    SoundMgr::PlaySound(Sound::Button);
    ShowHomeButtons(true);
}

void LookAbovePanel(const Node& place, const Node& content) {
    CameraCtrl& camera = *GameMgr::Instance().cameraCtrl;
    // The gap runs from the panel's top to the counters. On a screen 1920 high, a panel of 600
    // puts its middle at (600 + 1920 - 100) / 2 = 1210, not at 960.
    const float openMiddle = (content.Size().y + kScreenSize.y - kCounters) / 2;
    // The ground distance between the two screen points is added to the place, so the place itself
    // lands in the gap and not at the screen's centre.
    const Vec3 lead =
        GroundAt(*camera.mainCamera, kScreenSize.y / 2) - GroundAt(*camera.mainCamera, openMiddle);
    camera.MoveToBySmoothDamp(place.Position() + lead, {}, kGlide);
}

void ShowHomeButtons(bool shown) {
    shown ? HomeScreen::ShowNomalUI() : HomeScreen::HideNomalUI();
}

void ShowBuyable(const Node& button, bool canBuy) {
    button.Child(0).SetActive(!canBuy);
}

Color PriceColor(bool isMet) {
    return isMet ? Color() : GameDataMgr::redColor;
}

void ShowLevelNeed(Node& mark, int level) {
    constexpr Color kInk = Color::Hex(0x26304A);
    const bool isMet = GameDataMgr::Instance().Level() >= level;
    Text& figure = mark.At<Text>("Text");
    figure.text = std::to_string(level);
    figure.color = isMet ? kInk : GameDataMgr::redColor;
    mark.At("Met").SetActive(isMet);
}

}  // namespace game
