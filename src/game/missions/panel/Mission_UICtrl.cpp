/*
 * Builds the daily and main mission lists and keeps them current as rows are claimed. Each list is
 * filled by its own task, one row per frame, which starts when its tab is selected. A claimed row
 * calls OnItemGetReward at the start of its fold and EndItemGet at the end; in between a mask is
 * shown. Daily rows stay in place for good, while main rows are hidden after their claim and
 * reused by ShowNextMission for missions newly on display.
 */
#include "game/missions/panel/Mission_UICtrl.h"

#include "game/data/GameDataMgr.h"
#include "game/data/tables/MissionTables.h"
#include "game/framework/windows/HomeScreen.h"
#include "game/framework/windows/Window.h"
#include "game/missions/MissionMgr.h"
#include "game/missions/panel/DailyMissionItem.h"
#include "game/missions/records/DailyData.h"

namespace game {

namespace {

MissionData& Missions() {
    return *GameDataMgr::Instance().missionData;
}

DailyData& Dailies() {
    return *GameDataMgr::Instance().dailyData;
}

/// The id of a main mission on display, by its table position.
const std::string* MissionIdAt(int position) {
    // Null when the position has no row; ShowNextMission skips such an entry.
    const auto* row = RowAt<MissionConfig>(position);
    return row ? &row->id : nullptr;
}

}  // namespace

Mission_UICtrl& Mission_UICtrl::Open() {
    return UIMgr::Instance().Open<Mission_UICtrl>("MissionUI");
}

void Mission_UICtrl::OnCreate() {
    UICtrl::OnCreate();
    AddButtonListener("Content/DailyBtn/Button", &Mission_UICtrl::OnDaily);
    AddButtonListener("Content/MissionBtn/Button", &Mission_UICtrl::OnMission);
    AddButtonListener("Content/bg/CloseButton", &Mission_UICtrl::Close);
    AddButtonListener("BG", &Mission_UICtrl::Close);
    View("Mask").SetActive(false);
    View("Content/MissionScroll/CompleteTipsText").SetActive(false);
    totalCount = GameConfigDataBase::GetLength<DailyConfig>();

    // The records are brought up to date before OnDaily below starts building rows from them.
    if (MissionMgr::Instance().UpdateDailyMissionData())
        EventMgr::Instance().DispatchEvent(EventName::UPDATE_MISSION_DATA);
    MissionData& missions = Missions();
    // A copy for comparison, so the record is saved only if the update changed what is on display.
    const std::vector<int> shown = missions.currShow;
    missions.UpdateData();
    if (missions.currShow != shown) missions.Save();

    SetTips();
    OnDaily();
    ShowProgress();
    HomeScreen::HideNomalUI();
}

void Mission_UICtrl::SelectTab(bool isDaily) {
    View("Content/DailyBtn/Select").SetActive(isDaily);
    View("Content/MissionBtn/Select").SetActive(!isDaily);
    View("Content/DailyScroll").SetActive(isDaily);
    View("Content/MissionScroll").SetActive(!isDaily);
}

void Mission_UICtrl::OnDaily() {
    SelectTab(true);
    // `count` lives in the window, so it tells whether the list is finished: a running build is
    // not started twice, and a complete one is not started again.
    if (count < totalCount && !dailyBuild.IsRunning()) dailyBuild = StartTask(IECreateDailyItems());
    SoundMgr::PlaySound(Sound::Button);
}

void Mission_UICtrl::OnMission() {
    SelectTab(false);
    if (Missions().currShow.empty()) {
        View("Content/MissionScroll/CompleteTipsText").SetActive(true);
    } else if (!missionBuild.IsRunning()) {
        missionBuild = StartTask(IECreateMissionItems());
    }
    SoundMgr::PlaySound(Sound::Button);
}

Task Mission_UICtrl::IECreateDailyItems() {
    Node& list = View("Content/DailyScroll/Viewport/Content");
    for (; count < totalCount; ++count) {
        // Looked up again for each row, since the order may change while the task waits for the
        // next frame.
        const std::vector<std::string>& order = Dailies().currShowId;
        // The table can hold more dailies than the order lists. With 8 in the table and 6 in the
        // order, 6 and 7 are passed over without waiting a frame.
        if (count >= std::ssize(order)) continue;
        dailyItems.emplace_back(CreateItem(list, {order[count], MissionItemData::kDaily}));
        co_await NextFrame();
    }
}

Task Mission_UICtrl::IECreateMissionItems() {
    bool builtAny = false;
    while (ShowNextMission()) {
        builtAny = true;
        co_await NextFrame();
    }
    // Only when this run added nothing and no row exists from earlier; hidden rows count as
    // existing.
    if (!builtAny && missionItems.empty()) View("Content/MissionScroll/CompleteTipsText").SetActive(true);
}

// Adds at most one row per call, for the first displayed mission that has none. False means
// nothing was left to add, which ends the building task.
bool Mission_UICtrl::ShowNextMission() {
    const auto hasRow = [&](const std::string& id) {
        return std::ranges::any_of(missionItems, [&](const Ref<DailyMissionItem>& row) {
            // Hidden rows still carry the id of their claimed mission, so only active ones count.
            return row && row->GetNode().IsActiveSelf() && row->ItemData().id == id;
        });
    };
    for (const int position : Missions().currShow) {
        const std::string* id = MissionIdAt(position);
        if (!id || hasRow(*id)) continue;
        const MissionItemData item{*id, MissionItemData::kMain};
        // A row hidden by EndItemGet is taken over before a new one is created.
        const auto spare = std::ranges::find_if(missionItems, [](const Ref<DailyMissionItem>& row) {
            return row && !row->GetNode().IsActiveSelf();
        });
        if (spare != missionItems.end()) {
            (*spare)->GetNode().SetActive(true);
            (*spare)->Init(item, *this);
        } else {
            missionItems.emplace_back(CreateItem(View("Content/MissionScroll/Viewport/Content"), item));
        }
        return true;
    }
    return false;
}

DailyMissionItem& Mission_UICtrl::CreateItem(Node& list, const MissionItemData& item) {
    DailyMissionItem& row = ResMgr::Instantiate(kItemPrefab, list).Add<DailyMissionItem>();
    row.Init(item, *this);
    return row;
}

void Mission_UICtrl::OnItemGetReward(DailyMissionItem& row) {
    View("Mask").SetActive(true);
    if (row.IsMain()) {
        // The claim has put the next mission on display, if there is one.
        if (!missionBuild.IsRunning()) ShowNextMission();
        // An empty display list here means that the claim brought no further mission.
        if (Missions().currShow.empty()) View("Content/MissionScroll/CompleteTipsText").SetActive(true);
        ShowProgress();
    }
    SetTips();
}

void Mission_UICtrl::EndItemGet(DailyMissionItem& row, Action done) {
    View("Mask").SetActive(false);
    if (row.IsMain()) {
        const auto entry = std::ranges::find(missionItems, Ref<DailyMissionItem>(row));
        // Moves the claimed row to the end, as its node was among its siblings: a, b, c with a
        // claimed becomes b, c, a. The check matters, since `entry + 1` is invalid at the end.
        if (entry != missionItems.end()) std::rotate(entry, entry + 1, missionItems.end());
        // Hiding the row makes it a spare, and has to happen before `done` restores its scale.
        row.GetNode().SetActive(false);
    }
    CallGuarded(done);
}

void Mission_UICtrl::SetTips() {
    const bool isDailyTips = MissionMgr::Instance().IsDailyTips();
    const bool isMissionTips = MissionMgr::Instance().IsMissionTips();
    // Each tab has its mark twice, on the plain button and on the selected look, so both are set.
    View("Content/DailyBtn/Button/Image").SetActive(isDailyTips);
    View("Content/DailyBtn/Select/Image").SetActive(isDailyTips);
    View("Content/MissionBtn/Button/Image").SetActive(isMissionTips);
    View("Content/MissionBtn/Select/Image").SetActive(isMissionTips);
}

void Mission_UICtrl::ShowProgress() {
    // With 3 of 40 missions completed, {0} is 3, {1} is 40 and {2} the translated label in front.
    SetText("Content/MissionScroll/Progress/Text",
            LanMgr::GetStr("{2}：<color=#5EDF2D>{0}</color>/{1}", Missions().completeCount,
                           GameConfigDataBase::GetLength<MissionConfig>(), LanMgr::GetStr("成就任务进度")));
}

void Mission_UICtrl::Close() {
    // The close button and the background both lead here; a second call must not show the home
    // screen's interface again.
    if (IsClosing()) return;
    UICtrl::Close();
    SoundMgr::PlaySound(Sound::Button);
    HomeScreen::ShowNomalUI();
}

}  // namespace game
