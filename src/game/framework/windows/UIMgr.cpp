/*
 * Builds the canvas layers, opens windows in them and answers whether they leave room for taps and
 * tutorials. `MainUI` sets up the layers before it shows the home screen, and most other calls
 * rely on them. The ways to open a window meet in `Create`, which loads the template and marks
 * windows of the main layers. Closing windows come back through `WasLastWindow` to learn whether
 * the screen is free.
 */
#include "game/framework/windows/UIMgr.h"
#include "game/framework/dialogs/SaveNotices.h"

#include <fmt/format.h>

#include "engine/scene/Template.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "game/data/GameDataMgr.h"
#include "game/framework/dialogs/TipsUI_UICtrl.h"
#include "game/framework/dialogs/TransactionUI.h"
#include "game/framework/events/EventMgr.h"
#include "game/framework/launch/GameLaunch.h"
#include "game/framework/launch/LoadingUI.h"
#include "game/framework/pool/GamePool.h"
#include "game/framework/resources/ResMgr.h"
#include "game/framework/scene/Tutorials.h"
#include "game/framework/text/LanMgr.h"
#include "game/framework/widgets/PointerTrigger.h"
#include "game/framework/windows/HomeScreen.h"
#include "game/framework/windows/WindowOpening.h"

namespace game {

namespace {

/// The one window that leaves the scene behind it tappable.
constexpr std::string_view kCheckSceneWindow = "CheckUsedCarUI";

Node& FindRequired(std::string_view name) {
    const Ref<Node> node = Node::FindInScene(name);
    if (!node) throw std::runtime_error(fmt::format("the scene has no {}", name));
    return *node;
}

// True from the start of the closing, while the node itself lives on until the clip's time is
// over.
bool IsLeaving(const Node& window) {
    const Ref<UICtrl> controller = window.Get<UICtrl>();
    return window.IsBeingDestroyed() || (controller && controller->IsClosing());
}

// An empty layer passes. A window that is still playing its closing clip does not, so of two that
// close together only the later one finds the layers finished.
bool HoldsOnlyFinished(const Node& layer) {
    return std::ranges::all_of(layer.Children(),
                               [](const Ref<Node>& child) { return child->IsBeingDestroyed(); });
}

}  // namespace

void UIMgr::OnCreate() {
    if (!BecomeInstance()) return Remove();
    EventMgr::Instance().RunLateDispatchesOn(*this);
}

void UIMgr::MainUI() {
    CreateUIContent();
    GetNode().GetOrAdd<SaveNotices>();
    ShowHomeUI(GameDataMgr::Instance().playerData->guideData.isStart);
    DelayCall(0, [this] { CloseLoading(); });
}

void UIMgr::ShowHomeUI(bool isShow) {
    HomeScreen::Show(isShow);
}

Node& UIMgr::CanvasNode() {
    if (!canvas) canvas = FindRequired("Canvas");
    return *canvas;
}

void UIMgr::CreateUIContent() {
    HomeUIContent = CreateLayer("HomeUIContent");
    UIContent = CreateLayer("UIContent");
    UIItemContent = CreateLayer("UIItemContent");
    // The layers stand in the order of their creation, except this one, which moves ahead of even
    // the home layer.
    UIItemContent->SetAsFirstSibling();
    TopContent = CreateLayer("TopContent");
    UIEffectContent = CreateLayer("UIEffectContent");
    UIGuildContent = CreateLayer("UIGuildContent");
    OffLineContent = CreateLayer("OffLineContent");
    TipsContent = CreateLayer("TipsContent");
    UIItemContent_3D = FindRequired("3DCanvas").Child(0);

    // Each call makes new layers, so the groups of earlier ones must not stay in the list.
    groups.clear();
    for (const Ref<Node>& layer : {HomeUIContent, UIItemContent, TopContent, UIEffectContent, OffLineContent,
                                   UIGuildContent, TipsContent, UIContent}) {
        groups.emplace_back(layer->Add<CanvasGroup>());
    }
}

Node& UIMgr::CreateLayer(std::string name) {
    Node& layer = Node::Create(std::move(name), CanvasNode());
    layer.SetSize(CanvasNode().Size());
    return layer;
}

std::string UIMgr::WindowName(std::string_view given, const std::type_info& type) {
    if (!given.empty()) return std::string(given);
    const std::string className = TypeName(type);
    // "TipsUI_UICtrl" gives "TipsUI". Without an underscore `find` answers `npos`, and the whole
    // name is kept.
    return className.substr(0, className.find('_'));
}

Node& UIMgr::Create(std::string_view folder, std::string_view name, Ref<Node> parent) {
    Node& layer = parent ? *parent : *UIContent;
    Node& window = ResMgr::Instantiate(fmt::format("{}/{}.prefab", folder, name), layer);
    // Things put elsewhere, such as the mask in the effect layer, get no `WindowOpening`.
    if (IsWindowLayer(layer)) window.Add<WindowOpening>();
    return window;
}

bool UIMgr::IsWindowLayer(const Node& layer) const {
    // Only addresses are compared, so this can be asked before the layers exist.
    return &layer == UIContent.Get() || &layer == OffLineContent.Get() || &layer == TipsContent.Get();
}

Node& UIMgr::ShowUIViewNew(std::string_view name, Ref<Node> parent) {
    if (!parent || parent == UIContent) {
        // An open window of this name is handed back instead of a second one. One that is leaving
        // is passed over, as it would vanish under the caller. `ShowUIView` makes a new node each
        // time.
        for (const Ref<Node>& window : UIContent->Children()) {
            if (window->name == name && !IsLeaving(*window)) return *window;
        }
    }
    return Create(kNewFolder, name, parent);
}

Node& UIMgr::ShowUIView(std::string_view name, Ref<Node> parent) {
    return Create(kOldFolder, name, parent);
}

bool UIMgr::HasTemplate(std::string_view name) {
    return ResMgr::GetAssetCache<Template>(fmt::format("{}/{}.prefab", kNewFolder, name)) != nullptr;
}

void UIMgr::CloseAllUI() {
    for (const Ref<Node>& window : UIContent->Children()) {
        // Children without a controller stay open. `UICtrl::Close` only starts the closing, so its
        // windows are still in the layer when this returns.
        if (window && window->Get<UICtrl>() && !IsLeaving(*window)) window->Get<UICtrl>()->Close();
    }
}

bool UIMgr::WasLastWindow(const Node& window) const {
    const Ref<Node> layer = window.Parent();
    // Windows in other layers, such as the tips, never count as the last one.
    if (!UIContent || (layer != UIContent && layer != OffLineContent)) return false;
    return HoldsOnlyFinished(*UIContent) && HoldsOnlyFinished(*OffLineContent);
}

void UIMgr::ShowTips(std::string text, Seconds hideTime) {
    Node& toast = GamePool::Instance().GetTips();
    toast.SetAsLastSibling();
    toast.GetOrAdd<TipsUI_UICtrl>().ShowTips(std::move(text), hideTime);
}

void UIMgr::ShowNotOpenYet() {
    ShowTips(LanMgr::GetStr("暂未开放，敬请期待！"));
}

void UIMgr::ShowMask() {
    // Made at the first use and then only shown and hidden. Calls are not counted: one `HideMask`
    // ends any number of `ShowMask`.
    if (!mask) mask = ShowUIView("UIMask", UIEffectContent);
    mask->SetActive(true);
}

void UIMgr::HideMask() {
    if (mask) mask->SetActive(false);
}

void UIMgr::ShowTransation(Action doEvent, Action onComplete) {
    ShowUIView<TransactionUI>("GameTransation", CanvasNode()).Init(std::move(doEvent), std::move(onComplete));
}

Node& UIMgr::Guide() {
    return ShowUIView("GuideCtrl", UIGuildContent);
}

LoadingUI& UIMgr::LoadingScreen() {
    // The launch's own loading screen is preferred; a new one is made only when there is none.
    if (!loadingUI) loadingUI = GameLaunch::Instance().loadingUI;
    if (!loadingUI) loadingUI = ShowUIView<LoadingUI>("Loading", CanvasNode());
    return *loadingUI;
}

void UIMgr::CloseLoading() {
    if (const Ref<Node> screen = CanvasNode().Find("Loading")) screen->Destroy();
    if (loadingUI) loadingUI->Close();
}

void UIMgr::PlayAniTarget(Node& rect, float targetValue, bool state, Seconds length) {
    // With `state` the slide starts from the mirrored height: a target of 100 starts at -100.
    // Without it the slide starts where the node stands.
    if (state) rect.SetAnchoredPosition({rect.AnchoredPosition().x, -targetValue});
    TweenAnchoredY(rect, targetValue, length);
}

void UIMgr::SetSceneScale(float scale) {
    sceneScale = scale;
    // Reaches the items that are there now; the stored scale serves later calls of
    // `ApplySceneScale`.
    for (const Ref<Node>& item : UIItemContent->Children()) ApplySceneScale(*item);
}

void UIMgr::ApplySceneScale(Node& item) const {
    // Only the sign of the old scale is kept, so a mirrored item stays mirrored: (-0.8, 0.8, 1) at
    // a scene scale of 0.5 becomes (-0.5, 0.5, 0.5). An axis at 0 stays 0.
    const Vec3 scale = glm::sign(item.LocalScale()) * sceneScale;
    // A bubble that is a button swells from this scale when pressed, and comes back to it.
    if (const Ref<PointerTrigger> trigger = item.Get<PointerTrigger>()) return trigger->SetRestScale(scale);
    item.SetLocalScale(scale);
}

bool UIMgr::IsPointerOverUIObject(Vec2 screen) {
    return static_cast<bool>(Canvas::HitTest(screen));
}

bool UIMgr::CouldTouch3D() const {
    // A window that waits for the press to end leaves the press's tap to the scene.
    const auto blocks = [](const Ref<Node>& window) {
        return window->IsActiveSelf() && window->name != kCheckSceneWindow &&
               !WindowOpening::IsHeldBack(*window);
    };
    // Only `UIContent` is searched, so a window in the offline or tips layer does not block the
    // scene here.
    return uiTouchFrame != Time::Frame() && std::ranges::none_of(UIContent->Children(), blocks);
}

bool UIMgr::CanDoGuide() const {
    // Counts every child, hidden and closing ones included, so a tutorial waits until the nodes
    // have left both layers.
    return UIContent->ChildCount() == 0 && OffLineContent->ChildCount() == 0;
}

bool UIMgr::CanEvaluation() const {
    return CanDoGuide() && !Tutorials::IsGuiding();
}

}  // namespace game
