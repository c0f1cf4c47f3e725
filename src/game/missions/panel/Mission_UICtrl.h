#pragma once

#include "game/framework/windows/UICtrl.h"
#include "game/missions/records/MissionData.h"

namespace game {

class DailyMissionItem;

/// "MissionUI", the mission panel: today's dailies and the main missions on display, in two tabs, each
/// row with its claim. The home screen's collapsible list opens it.
class Mission_UICtrl : public UICtrl {
public:
    static Mission_UICtrl& Open();

    void OnDaily();
    void OnMission();
    void Close() override;

    // What a row calls during its claim
    /// Blocks input and puts a row for the next main mission in the list.
    void OnItemGetReward(DailyMissionItem& row);
    /// The fold has ended: input again, and a claimed main mission's row hides for later use.
    void EndItemGet(DailyMissionItem& row, Action done);

private:
    static constexpr const char* kItemPrefab = "GUINew/UIItem/MissionItem.prefab";

    void OnCreate() override;
    void SelectTab(bool isDaily);
    void SetTips();
    void ShowProgress();
    /// Makes or reuses a row for the first main mission on display that has none, and says whether there
    /// was one.
    bool ShowNextMission();
    DailyMissionItem& CreateItem(Node& list, const MissionItemData& item);
    Task IECreateDailyItems();
    Task IECreateMissionItems();

    std::vector<Ref<DailyMissionItem>> dailyItems;
    std::vector<Ref<DailyMissionItem>> missionItems;
    int count = 0;       ///< Daily rows made.
    int totalCount = 0;  ///< Daily rows wanted.
    TaskHandle dailyBuild;
    TaskHandle missionBuild;
};

}  // namespace game
