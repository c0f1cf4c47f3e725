#pragma once

#include "game/framework/windows/UICtrl.h"
#include "game/missions/records/MissionData.h"

namespace game {

class Mission_UICtrl;

/// A row of the mission panel, for a daily or a main mission: its progress, its reward and its claim,
/// after which it folds away and comes back at the end of its list.
class DailyMissionItem : public UICtrl {
public:
    void Init(const MissionItemData& item, Mission_UICtrl& owner);
    /// The claim button.
    void OnGetReward();

    const MissionItemData& ItemData() const { return data; }
    bool IsMain() const { return data.type == MissionItemData::kMain; }
    /// Between a claim and the end of its fold.
    bool IsAnimating() const { return isAnim; }

private:
    static constexpr Seconds kGetTime = 0.31f;

    void OnCreate() override;
    /// The row's height follows its vertical scale while it folds.
    void LateTick() override;
    void ShowState(bool isClaimed, bool isReached);
    /// The row of the claims daily fills itself again when another is claimed.
    void OnClaimsDailyChanged();
    Task IEEndGet();

    Ref<Node> getButton;
    Ref<Node> doing;
    Ref<Node> complete;
    Vec2 size{0};  ///< As it was made.
    std::int64_t money = 0;
    std::int64_t diamond = 0;
    bool isGet = false;
    bool isAnim = false;
    MissionItemData data;
    Ref<Mission_UICtrl> panel;
};

}  // namespace game
