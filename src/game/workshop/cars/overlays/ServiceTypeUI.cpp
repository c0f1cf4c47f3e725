/*
 * Shows a car's services as a row of icons that closes into a single icon, the service that is
 * next. `Init` ties it to a car and its list, and `ServiceResult` steps through that list as jobs
 * end. Every opening and closing runs through the one `transition` handle, so a new one replaces
 * whatever was still under way.
 */
#include "game/workshop/cars/overlays/ServiceTypeUI.h"

#include <fmt/format.h>

#include "game/data/GameDataMgr.h"
#include "game/framework/windows/Window.h"
#include "game/workshop/cars/CarCtrl.h"
#include "game/workshop/cars/ServiceRules.h"

namespace game {

namespace {

constexpr int kSlots = 3;
constexpr Seconds kRowTime = 1.9f;

std::string_view BackgroundOf(SERVICE_STATE state) {
    switch (state) {
        case SERVICE_STATE::SUCCESS: return "Sprite/New/Progress_BG04.png";
        case SERVICE_STATE::FAIL: return "Sprite/New/Progress_BG03.png";
        default: return "Sprite/New/Progress_BG02.png";
    }
}

void PlayClose(const Node& part) {
    part.Get<Animator>()->Play("ServiceUIClose");
}

}  // namespace

void ServiceTypeUI::OnCreate() {
    UICtrl::OnCreate();
    Bind(content, "content/bg");
    Bind(currentType, "content/current");
    AddButtonListener("content/current", &ServiceTypeUI::ShowServiceType);
}

void ServiceTypeUI::Init(Node& target, ServiceList services) {
    targetTs = target;
    serviceDatas = std::move(services);
    // Starts at the first service without a result, so a list that is partly done resumes in the
    // right place: SUCCESS, NOMAL, NOMAL gives 1. When none is left, or the list is empty, it
    // falls back to 0.
    const auto next = std::ranges::find(serviceDatas, SERVICE_STATE::NOMAL, &ServiceData::state);
    currentIndex = next != serviceDatas.end() ? static_cast<int>(next - serviceDatas.begin()) : 0;
    for (int slot = 0; slot < kSlots; ++slot) ShowSlot(slot);
    SetCurrent();
    ShowServiceType();
}

void ServiceTypeUI::ShowSlot(int index) {
    // The row has three icons, named from 1: index 0 is `type_1`. Icons beyond the end of the list
    // are hidden.
    if (index >= kSlots) return;
    Node& slot = View(fmt::format("content/bg/type_{}", index + 1));
    slot.SetActive(index < std::ssize(serviceDatas));
    if (!slot.IsActiveSelf()) return;
    const ServiceData& service = *serviceDatas[index];
    slot.Get<Image>()->sprite = GamePool::GetSprite(BackgroundOf(service.state));
    slot.At<Image>("Icon").sprite = GamePool::GetSprite(ServiceRules::IconOf(service));
}

void ServiceTypeUI::SetCurrent() {
    if (currentIndex >= std::ssize(serviceDatas)) return;
    View<Image>("content/current/type/Icon").sprite =
        GamePool::GetSprite(ServiceRules::IconOf(*serviceDatas[currentIndex]));
}

void ServiceTypeUI::ServiceResult() {
    if (currentIndex >= std::ssize(serviceDatas)) return;
    // The slot is redrawn from the service's `state`, which therefore has to be set before this
    // call. After the last service `SetCurrent` finds nothing and leaves the old icon, and further
    // calls return early.
    ShowSlot(currentIndex++);
    SetCurrent();
}

void ServiceTypeUI::Tick() {
    if (targetTs) pin.Follow(*targetTs, GetNode());
    if (GetNode().LocalScale().x != UIMgr::Instance().SceneScale())
        UIMgr::Instance().ApplySceneScale(GetNode());
}

// Opening and closing

void ServiceTypeUI::ShowServiceType() {
    OpenRow();
    Begin(Collapse());
}

void ServiceTypeUI::ProgressShow(Action callBack) {
    OpenRow();
    Begin(Glimpse(std::move(callBack)));
}

void ServiceTypeUI::HideType() {
    transition.Stop();
    PlayClose(currentType->IsActiveSelf() ? *currentType : *content);
    // Kept in `transition`, so that reopening the icons within these 0.15 s cancels the hiding.
    // Outside `MAIN` the node stays active.
    transition = DelayCall(kCloseTime, [this] {
        if (GameDataMgr::Instance().gameState == GameState::MAIN) GetNode().SetActive(false);
    });
}

void ServiceTypeUI::OpenRow() {
    GetNode().SetActive(true);
    GameUtils::Set3DUIItemPosition(*targetTs, GetNode());
    currentType->SetActive(false);
    content->SetActive(true);
    content->Get<Animator>()->Play("ServiceUI");
}

// Without the stop, an earlier `Collapse` would go on counting and close the freshly opened row
// too soon.
void ServiceTypeUI::Begin(Task next) {
    transition.Stop();
    transition = StartTask(std::move(next));
}

Task ServiceTypeUI::CloseRowLater() {
    co_await Wait(kRowTime);
    PlayClose(*content);
    co_await Wait(kCloseTime);
}

Task ServiceTypeUI::Collapse() {
    co_await CloseRowLater();
    content->SetActive(false);
    currentType->SetActive(true);
}

// `callBack` is taken by value, so it lives in the coroutine through the 2.05 s of waiting. It
// runs before the icons are hidden. Unlike `Collapse`, this does not bring up the single icon, and
// the node stays active for a car that is waiting.
Task ServiceTypeUI::Glimpse(Action callBack) {
    co_await CloseRowLater();
    callBack();
    const Ref<CarCtrl> car = targetTs->Get<CarCtrl>();
    if (car && !car->IsWaiting()) GetNode().SetActive(false);
}

}  // namespace game
