#pragma once

#include "engine/scene/Node.h"
#include "game/framework/core/Singleton.h"
#include "game/framework/events/EventMgr.h"
#include "game/framework/money/BigNumber.h"
#include "game/framework/rewards/Rewards.h"

namespace engine {
class CanvasGroup;
}

namespace game {

class HomeUI_UICtrl;
class LoadingUI;

/// Owns the interface: its layers, the windows on them, toasts, the input mask, the curtain and the
/// flight of rewards. Only `MainUI` and the loading screen work before `MainUI`. See docs/windows.md.
class UIMgr : public Component, public SceneSingleton<UIMgr> {
public:
    static constexpr int kAwardIcons = 15;

    /// Builds the layers and the home screen, and takes the loading screen down a frame later.
    void MainUI();
    void ShowHomeUI(bool isShow);

    // Windows. The "New" forms take their template from "GUINew/", the others from "GUI/"; all throw when
    // it does not exist. The parent is `UIContent` unless given.

    /// Answers the window of that name if one is open, and not closing, in `UIContent`.
    Node& ShowUIViewNew(std::string_view name, Ref<Node> parent = {});
    Node& ShowUIView(std::string_view name, Ref<Node> parent = {});
    /// These always open another. The name defaults to the class's, up to its underscore.
    template <class T>
    T& ShowUIViewNew(std::string_view name = {}, Ref<Node> parent = {}) {
        return Create(kNewFolder, WindowName(name, typeid(T)), parent).template GetOrAdd<T>();
    }
    template <class T>
    T& ShowUIView(std::string_view name = {}, Ref<Node> parent = {}) {
        return ShowUIView(WindowName(name, typeid(T)), parent).template GetOrAdd<T>();
    }
    /// The plain `ShowUIViewNew` with the window's class: the open window, or else a new one.
    template <class T>
    T& Open(std::string_view name = {}) {
        return ShowUIViewNew(WindowName(name, typeid(T))).template GetOrAdd<T>();
    }
    /// True also while it is closing.
    bool HasUI(std::string_view name) const { return static_cast<bool>(UIContent->Find(name)); }
    /// Whether the game has such a window in "GUINew/".
    static bool HasTemplate(std::string_view name);
    void CloseAllUI();
    /// Whether `window`, which has just finished closing, leaves the player with none.
    bool WasLastWindow(const Node& window) const;

    // Overlays
    /// A toast. `text` is already translated; a time of 0 or less gives the usual one.
    void ShowTips(std::string text, Seconds hideTime = -1);
    /// The toast for a tap on something that the game does not offer.
    void ShowNotOpenYet();
    /// Swallows every tap on the windows and the scene.
    void ShowMask();
    void HideMask();
    /// The curtain: `doEvent` runs while it covers the screen, `onComplete` when it has opened again.
    void ShowTransation(Action doEvent, Action onComplete = {});
    /// A new tutorial overlay.
    Node& Guide();
    LoadingUI& LoadingScreen();
    void CloseLoading();

    /// Grants a reward (`Rewards::Grant`, saved at once), then flies it with `FlyAward`.
    void AwardAnim(AWARD_TYPE type, std::int64_t amount, Vec3 startPos, int particlNum = kAwardIcons);
    void AwardAnim(AWARD_TYPE type, const BigNumber& amount, Vec3 startPos, int particlNum = kAwardIcons);
    /// Only shows a granted reward: icons fly from `startPos` (a widget's `Position()`) to its counter,
    /// which acknowledges it when they arrive.
    void FlyAward(const GrantedReward& reward, Vec3 startPos, int particlNum = kAwardIcons);

    // Where a player who cannot pay is sent: for money, for diamonds, for car parts
    void JumpShopMoneyNotEnough();
    void JumpShopMoneyNotEnough2();
    void JumpPartsNotEnough();

    /// On the bus, at the end of this frame.
    template <class T, class... Sent>
    static void DispatchEvent(const Event<T>& event, Sent&&... payload) {
        EventMgr::Instance().DispatchAtEndOfFrame(event, std::forward<Sent>(payload)...);
    }
    /// Slides a panel to the anchored height `targetValue`; with `state`, from as far below.
    static void PlayAniTarget(Node& rect, float targetValue, bool state, Seconds length);

    // Items that hang over the world
    float SceneScale() const { return sceneScale; }
    void SetSceneScale(float scale);
    void ApplySceneScale(Node& item) const;
    void OnRaceStart() { UIItemContent->SetLocalScale(0); }
    void OnRaceEnd() { UIItemContent->SetLocalScale(1); }

    // Who may act
    static bool IsPointerOverUIObject(Vec2 screen);
    /// A button was released: no tap reaches the scene in this frame.
    void TouchUI() { uiTouchFrame = Time::Frame(); }
    bool CouldTouch3D() const;
    /// No window is open.
    bool CanDoGuide() const;
    /// No window is open and no tutorial runs.
    bool CanEvaluation() const;

    Node& CanvasNode();

    // The layers, back to front
    Ref<Node> UIItemContent_3D;
    Ref<Node> UIItemContent;  ///< Items that hang over the world.
    Ref<Node> HomeUIContent;
    Ref<Node> UIContent;   ///< Windows.
    Ref<Node> TopContent;  ///< The currency counters.
    Ref<Node> UIEffectContent;
    Ref<Node> UIGuildContent;  ///< The tutorial overlay.
    Ref<Node> OffLineContent;
    Ref<Node> TipsContent;

    /// One to each layer of the canvas, for the switch that hides the whole interface.
    std::vector<Ref<CanvasGroup>> groups;
    bool allUIState = true;

    Ref<HomeUI_UICtrl> homeUI;

private:
    static constexpr std::string_view kOldFolder = "GUI";
    static constexpr std::string_view kNewFolder = "GUINew";

    static std::string WindowName(std::string_view given, const std::type_info& type);

    void OnCreate() override;
    void CreateUIContent();
    Node& CreateLayer(std::string name);
    /// Every window opens through `WindowOpening`, whoever asks for it.
    Node& Create(std::string_view folder, std::string_view name, Ref<Node> parent);
    bool IsWindowLayer(const Node& layer) const;

    Ref<Node> canvas;
    Ref<Node> mask;
    Ref<LoadingUI> loadingUI;
    float sceneScale = 1;
    std::int64_t uiTouchFrame = -1;
};

}  // namespace game
