/*
 * Shows the milestones in a recycling list and advances it after a claim. The list asks ShowItems
 * for its cells, each cell reports its claim through OnGetAward, and that moves the shared record
 * on before the list is counted again. IESetScroll then glides to the newly added milestone.
 */
#include "game/missions/milepost/MilepostUI_UICtrl.h"

#include "engine/ui/RecyclingList.h"
#include "game/data/GameDataMgr.h"
#include "game/framework/windows/HomeScreen.h"
#include "game/framework/windows/Window.h"
#include "game/missions/milepost/MilepostItemUI.h"
#include "game/missions/records/MilepostData.h"

namespace game {

namespace {

MilepostData& Record() {
    return *GameDataMgr::Instance().milepostData;
}

/// The milestones from the first to the current one.
int ShownCount() {
    // `currIndex` counts from 0: at index 3, four milestones are shown.
    return Record().currIndex + 1;
}

}  // namespace

MilepostUI_UICtrl& MilepostUI_UICtrl::Open() {
    return UIMgr::Instance().Open<MilepostUI_UICtrl>("MilepostUI");
}

void MilepostUI_UICtrl::OnCreate() {
    UICtrl::OnCreate();
    Bind(scrollRect, "Content/Scroll");
    Bind(scrollContentTs, "Content/Scroll/Viewport/Content");
    list = View("Content/Scroll").GetOrAdd<RecyclingList>();
    AddButtonListener("Content/bg/CloseButton", &MilepostUI_UICtrl::Close);
    Init();
    SoundMgr::PlaySound(Sound::Button);
    HomeScreen::HideNomalUI();
}

void MilepostUI_UICtrl::Init() {
    list->spacing = kSpacing;
    list->Init({this, &MilepostUI_UICtrl::ShowItems});
    list->ShowList(ShownCount());
    // Position 0 is the bottom, where the current milestone is.
    scrollRect->SetNormalizedPosition(0);
    list->Refresh();
}

void MilepostUI_UICtrl::ShowItems(Node& cell, int index) {
    // The list counts from 1 and the table from 0.
    cell.GetOrAdd<MilepostItemUI>().Init(index - 1, *this);
}

void MilepostUI_UICtrl::OnGetAward() {
    // Comes first, because ShownCount below reads the index this call may move.
    const bool hasNext = Record().Get();
    contentPos = scrollContentTs->AnchoredPosition();
    // The same count again after the last claim: the cells are filled anew, so its button goes.
    list->ShowList(ShownCount());
    if (!hasNext) return;

    // Puts back the position from before the longer list, so the glide starts where the player
    // was.
    scrollContentTs->SetAnchoredPosition(contentPos);
    list->Refresh();
    for (const Ref<Node>& cell : scrollContentTs->Children()) {
        if (cell->name != std::to_string(Record().currIndex)) continue;
        if (const Ref<Animator> reveal = cell->Get<Animator>()) reveal->Play("MilepostItemAnim");
    }
    StartTask(IESetScroll());
}

Task MilepostUI_UICtrl::IESetScroll() {
    constexpr float kTarget = -0.1f;
    constexpr float kRate = 0.1f;
    co_await EndOfFrame();
    // Content no taller than the viewport has nowhere to scroll.
    if (scrollContentTs->Size().y <= scrollRect->Viewport().Size().y) co_return;
    while (scrollRect->NormalizedPosition() > 0) {
        // Aims below 0 because easing towards 0 itself would only creep closer. Each frame covers
        // a tenth of the distance to -0.1, so from the top (1, 0.89, 0.791) it passes 0 after 23
        // frames.
        scrollRect->SetNormalizedPosition(std::lerp(scrollRect->NormalizedPosition(), kTarget, kRate));
        co_await NextFrame();
    }
    scrollRect->SetNormalizedPosition(0);
}

void MilepostUI_UICtrl::Close() {
    // Keeps a second call from replaying the sound and showing the home screen's interface again.
    if (IsClosing()) return;
    UICtrl::Close();
    SoundMgr::PlaySound(Sound::Button);
    HomeScreen::ShowNomalUI();
}

}  // namespace game
