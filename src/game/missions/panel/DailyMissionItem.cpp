/*
 * Shows a daily or a main mission in one kind of row and runs its claim. ShownOf brings both
 * tables into one form, which Init writes into the row. OnGetReward records the claim, pays, and
 * starts a fold during which LateTick shrinks the row; IEEndGet then restores its size and hands
 * it back to the panel. `isGet` and `isAnim` block further claims meanwhile.
 */
#include "game/missions/panel/DailyMissionItem.h"

#include "game/data/GameDataMgr.h"
#include "game/data/tables/MissionTables.h"
#include "game/framework/text/Figures.h"
#include "game/framework/windows/Window.h"
#include "game/missions/panel/Mission_UICtrl.h"
#include "game/missions/records/DailyData.h"

namespace game {

namespace {

/// What a row shows of its mission.
struct Shown {
    // The texts point into the table row, while the progress below is a copy and does not follow
    // later changes.
    const std::string* name = nullptr;
    const std::string* des = nullptr;
    std::int64_t target = 0;
    std::int64_t money = 0;
    std::int64_t diamond = 0;
    std::string_view icon;
    MissionCurrentData progress;
};

// Empty when the id has no row in its table. Init then stops before touching the texts and images.
std::optional<Shown> ShownOf(const MissionItemData& item) {
    GameDataMgr& data = GameDataMgr::Instance();
    if (item.type == MissionItemData::kMain) {
        const auto* row = GameConfigDataBase::GetConfigData<MissionConfig>(item.id);
        if (!row) return std::nullopt;
        return Shown{&row->Name,
                     &row->Des,
                     row->Target,
                     row->GetMoeny,
                     row->GetDiamoend,
                     "Sprite/New/Icon/Mission.png",
                     data.missionData->CurrentData(item.id)};
    }
    const auto* row = GameConfigDataBase::GetConfigData<DailyConfig>(item.id);
    if (!row) return std::nullopt;
    return Shown{&row->Name,
                 &row->Des,
                 row->Target,
                 row->RewardMoney,
                 row->RewardDemoend,
                 "Sprite/New/Icon/Daily.png",
                 data.dailyData->CurrentData(item.id)};
}

}  // namespace

void DailyMissionItem::OnCreate() {
    UICtrl::OnCreate();
    Bind(getButton, "GetButton");
    Bind(doing, "Doing");
    Bind(complete, "Complete");
    // Measured before the first fold, as LateTick and IEEndGet both work from the full size.
    size = GetNode().Size();
    AddButtonListener("GetButton", &DailyMissionItem::OnGetReward);
    Listen(EventName::UPDATE_DAILY_ID_5, &DailyMissionItem::OnClaimsDailyChanged);
}

void DailyMissionItem::Init(const MissionItemData& item, Mission_UICtrl& owner) {
    data = item;
    panel = owner;
    const std::optional<Shown> shown = ShownOf(item);
    if (!shown) return;
    money = shown->money;
    diamond = shown->diamond;
    isGet = shown->progress.isGet;

    View<Image>("Icon").sprite = GamePool::GetSprite(shown->icon);
    SetText("NameText", LanMgr::GetStr(*shown->name));
    SetText("Progress/TargetText", LanMgr::GetStr(*shown->des));
    // There is room for one reward: with money 0 and diamond 5 the row shows the diamond icon and
    // "x5".
    View<Image>("Reward/Image").sprite =
        GamePool::GetSprite(money != 0 ? "Sprite/New/Icon/GoldSmall.png" : "Sprite/New/Icon/Diamond.png");
    SetText("Reward/Text", fmt::format("x{}", GameUtils::NumToStr(money + diamond)));
    SetText("Progress/Text", Figures::Progress(shown->progress.currentNum, shown->target));
    // A target of 0 counts as complete, which avoids dividing by zero. Progress of 15 out of 10
    // gives 1.5 and is clamped to a full bar.
    const double share = shown->target > 0 ? static_cast<double>(shown->progress.currentNum) /
                                                 static_cast<double>(shown->target)
                                           : 1;
    View<Image>("Progress/ProgressBar").fillAmount = static_cast<float>(std::clamp(share, 0.0, 1.0));
    ShowState(isGet, shown->progress.currentNum >= shown->target);
}

void DailyMissionItem::ShowState(bool isClaimed, bool isReached) {
    // Exactly one of the three nodes is active: Complete once claimed, otherwise GetButton or
    // Doing depending on the target.
    getButton->SetActive(!isClaimed && isReached);
    doing->SetActive(!isClaimed && !isReached);
    complete->SetActive(isClaimed);
}

void DailyMissionItem::OnGetReward() {
    if (isGet || isAnim || !panel) return;
    // Copies: paying and counting the claim can fill rows again, this one too.
    const MissionItemData claimed = data;
    const std::int64_t paidMoney = money;
    const std::int64_t paidDiamond = diamond;
    const Vec3 from = getButton->Position();
    const Ref<Mission_UICtrl> owner = panel;

    GameDataMgr& game = GameDataMgr::Instance();
    const bool isMain = claimed.type == MissionItemData::kMain;
    // The claim is recorded before anything is paid, and a refused claim ends here without a
    // reward.
    if (!(isMain ? game.missionData->Claim(claimed.id) : game.dailyData->Claim(claimed.id))) return;
    if (paidMoney > 0) {
        UIMgr::Instance().AwardAnim(AWARD_TYPE::MONEY, paidMoney, from);
    } else if (paidDiamond > 0) {
        UIMgr::Instance().AwardAnim(AWARD_TYPE::DIAMOND, paidDiamond, from);
    }
    // Sent while `isGet` is still false, so if this row is itself the claims daily, it is filled
    // again right here.
    if (!isMain) EventMgr::Instance().DispatchEvent(EventName::UPDATE_DAILY_ID_5);

    // Set after the payment and the event, because a refill through Init overwrites `isGet` from
    // the record.
    isGet = true;
    isAnim = true;
    ShowState(true, true);
    if (animator) animator->Play("MissionItemGet");
    // Lets the panel raise its mask and bring in the next main mission while this row folds.
    if (owner) owner->OnItemGetReward(*this);
    EventMgr::Instance().DispatchEvent(EventName::UPDATE_MISSION);
    StartTask(IEEndGet());
}

void DailyMissionItem::LateTick() {
    // Only the height follows the scale: a row 100 high at scale 0.4 takes up 40.
    if (isAnim) GetNode().SetSize({size.x, size.y * GetNode().LocalScale().y});
}

Task DailyMissionItem::IEEndGet() {
    co_await Wait(kGetTime);
    // Cleared before the size is restored, or LateTick would shrink the row again.
    isAnim = false;
    GetNode().SetAsLastSibling();
    if (animator) animator->Play("MissionItemStay");
    GetNode().SetSize(size);
    // A main row gets its full scale back only when the panel runs this, after hiding the row, so
    // it does not pop up again before it disappears. A daily row needs nothing here.
    const Action done{this, [this] {
                          if (IsMain()) GetNode().SetLocalScale(1);
                      }};
    if (panel) {
        panel->EndItemGet(*this, done);
    } else {
        // With no panel to call it, the final step runs directly.
        CallGuarded(done);
    }
}

void DailyMissionItem::OnClaimsDailyChanged() {
    // Reacts only if this row shows the claims daily and it is still unclaimed. A claimed row is
    // left alone, so its fold is not disturbed.
    if (data.id == DailyData::kClaimsDaily && !IsMain() && !isGet && panel) Init(data, *panel);
}

}  // namespace game
