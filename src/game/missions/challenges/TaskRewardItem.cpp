/*
 * Draws one reward row and pays its prizes when the player claims them. Init picks the config
 * table by reward type, and the type then decides where progress is read and where the claim is
 * recorded. ShowRewards and OnGet both take their prizes from PrizesOf, so the row and the payment
 * work from the same list.
 */
#include "game/missions/challenges/TaskRewardItem.h"

#include "game/data/GameDataMgr.h"
#include "game/data/tables/MissionTables.h"
#include "game/framework/rewards/PayAward.h"
#include "game/framework/text/Figures.h"
#include "game/framework/windows/Window.h"

namespace game {

namespace {

constexpr int kSlots = 3;

struct Prize {
    std::string_view icon;
    int amount = 0;
    std::optional<AWARD_TYPE> paidAs;  ///< Fragments are only shown.
};

std::vector<Prize> PrizesOf(const TaskRewardConfigBase& row) {
    std::vector<Prize> prizes{{"Sprite/New/Icon/GoldSmall.png", row.GetMoeny, AWARD_TYPE::MONEY},
                              {"Sprite/New/Icon/Diamond.png", row.GetDiamoend, AWARD_TYPE::DIAMOND},
                              {"Sprite/New/Part_3.png", row.GetCarPart, AWARD_TYPE::PART_3}};
    // Fragments count only when the list has exactly two entries, of which the second is the
    // amount. With no `paidAs`, OnGet neither pays nor reports them.
    if (row.GetFragment.size() == 2) prizes.push_back({"Sprite/New/Part_2.png", row.GetFragment[1]});
    // Dropping empty prizes closes the gaps: a row with 0 money, 5 diamonds and 2 parts puts the
    // diamonds in the first slot.
    std::erase_if(prizes, [](const Prize& prize) { return prize.amount <= 0; });
    return prizes;
}

TaskRewardData& Record() {
    return *GameDataMgr::Instance().taskRewardData;
}

}  // namespace

void TaskRewardItem::OnCreate() {
    UICtrl::OnCreate();
    AddButtonListener("GetButton/Claim/GetButton", &TaskRewardItem::OnGet);
}

void TaskRewardItem::Init(RewardType type, const std::string& id) {
    if (type == RewardType::Non) return;
    rewardType = type;
    if (type == RewardType::TiaoZhan) {
        config = &GameConfigDataBase::Require<TiaozhanRewardConfig>(id);
    } else {
        config = &GameConfigDataBase::Require<ShengwanfRewardConfig>(id);
    }
    SetText("DescText", LanMgr::GetStr(config->Des));
    ShowProgress();
    ShowRewards();
}

MissionCurrentData TaskRewardItem::Progress() const {
    if (rewardType == RewardType::TiaoZhan) {
        const MissionCells& cells = Record().tiaozhanData;
        // A challenge with no cell in the record yet is shown from a default one.
        return cells.contains(config->id) ? *cells.at(config->id) : MissionCurrentData();
    }
    // Held at the target before the cast to signed, so a popularity of 1500 against a target of
    // 1000 shows as 1000.
    const std::uint64_t reached =
        std::min<std::uint64_t>(GameDataMgr::Instance().Popularity(), config->Target);
    return {Record().IsShengWangClaimed(config->id), static_cast<std::int64_t>(reached)};
}

void TaskRewardItem::ShowProgress() {
    const MissionCurrentData progress = Progress();
    const bool isWaiting = progress.IsWaiting(config->Target);
    SetText("Number", Figures::Progress(progress.currentNum, config->Target));
    View("GetButton/Claimed").SetActive(progress.isGet);
    View("GetButton/Claim").SetActive(isWaiting);
    // Exactly one of the three states shows: claimed, ready to claim, or neither.
    View("GetButton/Unclaimed").SetActive(!progress.isGet && !isWaiting);
}

void TaskRewardItem::ShowRewards() {
    const std::vector<Prize> prizes = PrizesOf(*config);
    for (int i = 0; i < kSlots; ++i) {
        const bool isUsed = i < std::ssize(prizes);
        Node& slot = View(fmt::format("RewardContent/Prop0{}", i + 1));
        slot.SetActive(isUsed);
        // The plus sign before a slot goes with that slot. Two prizes show Prop01, +1 and Prop02,
        // and hide +2 and Prop03.
        if (i > 0) View(fmt::format("RewardContent/+{}", i)).SetActive(isUsed);
        if (!isUsed) continue;
        slot.At<Image>("ICON").sprite = GamePool::GetSprite(prizes[i].icon);
        slot.At<Text>("Number").text = GameUtils::NumToStr(prizes[i].amount);
    }
}

void TaskRewardItem::OnGet() {
    // Progress is read from the record at the tap, not from what the row last drew, so a claim
    // made since then is seen. A row that Init has not filled has no config and ignores the tap.
    if (!config || !Progress().IsWaiting(config->Target)) return;

    AnalyticsEvent::Awards awards;
    for (const Prize& prize : PrizesOf(*config)) {
        if (prize.paidAs)
            awards.push_back(PayAward(*prize.paidAs, prize.amount, View("GetButton/Claim").Position()));
    }
    if (rewardType == RewardType::TiaoZhan) {
        Record().OnTiaoZhanGet(config->id);
        AnalyticsEvent::event_TiaoZhanTask(Record().TiaozhanCount(), config->id, awards);
    } else {
        Record().OnShengWangGet(config->id);
        AnalyticsEvent::event_ShengWangTask(Record().ShengwangCount(), config->id, awards);
    }
    // Saved after the claim is marked; saving first would leave the mark out of the save.
    GameDataMgr::Instance().SaveTaskRewardData();

    ShowProgress();
    EventMgr::Instance().DispatchEvent(EventName::GET_TASKREWARD, this);
}

}  // namespace game
