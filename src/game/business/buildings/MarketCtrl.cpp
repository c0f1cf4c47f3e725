/*
 * Earns money for the built supermarket and runs its shoppers' cars. `Tick` adds income to the
 * saved pile and counts ticks in `gameTime`, which sets when the pile is full; `GetMoney` pays out
 * and resets both. A building saved as built goes straight to `Unlock`, while a new one passes
 * through `OnUnlock`, which saves first and reaches `Unlock` after the base's delay. The cars form
 * a loop from `CarToMarket` through `CreateCar` and `LeaveMarket` back to the start.
 */
#include "game/business/buildings/MarketCtrl.h"

#include "engine/core/Random.h"
#include "engine/physics/BoxCollider.h"
#include "game/business/buildings/Market_UICtrl.h"
#include "game/business/buildings/OtherBuildData.h"
#include "game/business/traffic/SpecialCarMgr.h"
#include "game/data/GameDataMgr.h"
#include "game/data/MissionReports.h"
#include "game/data/tables/BusinessTables.h"
#include "game/framework/pool/GamePool.h"
#include "game/framework/scene/GameMgr.h"
#include "game/framework/scene/SceneMgr.h"
#include "game/framework/windows/UIMgr.h"
#include "game/services/analytics/AnalyticsEvent.h"
#include "game/usedcar/building/UsedCarCtrl.h"
#include "game/workshop/buffs/BuffMgr.h"
#include "game/workshop/construction/AddBuild_OnClick.h"
#include "game/workshop/places/WorkSpaceMgr.h"

namespace game {

namespace {

constexpr float kLeastStay = 3;
constexpr float kLongestStay = 7;

SpecialBuidData& Record() {
    return GameDataMgr::Instance().otherBuildData->autoPartsMarketData;
}

}  // namespace

const AutoPartsMarketConfig& MarketCtrl::Row() {
    const auto& rows = GameDataMgr::Instance().autoPartsMarketConfigs;
    const int last = static_cast<int>(rows.size()) - 1;
    // An index outside the table falls to the nearest row: with 20 rows, index 25 reads row 19.
    return *rows.at(std::clamp(Record().levelIndex, 0, last));
}

void MarketCtrl::OnCreate() {
    SpecialBuildBase::OnCreate();
    Node& market = GetNode();
    if (const Ref<Node> tap = market.Find("OnClick")) {
        tap->GetOrAdd<Market_OnClick>();
        buildCollider = tap->Get<BoxCollider>();
    }
    const auto& gates = GameDataMgr::Instance().unlockSpecialNeedPopularity;
    const auto gate = gates.find(GUIDE_NEED_POPULARITY::MARKET);
    // A negative gate becomes 0 before the cast, because -1 as an unsigned number would be a gate
    // that no popularity reaches.
    unlockNeedPopularity = gate != gates.end() ? static_cast<std::uint64_t>(std::max(gate->second, 0)) : 0;
    addBuildGo = market.Find("Market_Add_Build");
    moneyIcon = market.Find("Market_Gold_3D/Gold");
    if (moneyIcon) {
        moneyIcon->GetOrAdd<MarketGold_OnClick>();
        moneyIcon->Parent()->SetActive(false);
    }

    isUnlock = Record().isUnlock;
    if (isUnlock) {
        // Calls `Unlock` and not `OnUnlock`, so that loading a built market neither saves again
        // nor replays the completion effect.
        Unlock();
    } else {
        ShowLooks(false);
        // The tap area stays off until the base's `Unlock` turns it on, so an unbuilt market does
        // not open its panel.
        if (buildCollider) buildCollider->SetEnabled(false);
        if (addBuildGo) {
            ShowAddBuild();
            addBuildGo->GetOrAdd<AddBuild_OnClick>().Init(WORK_SPACE::AUTOPARTSMARKET);
        }
    }

    // Comes after `moneyIcon` is looked up, since the bubble is given the market as a
    // `SpaceInterface` whose `TargetTransform` is that icon.
    if (!spaceMoney) {
        spaceMoney = GamePool::Instance().GetUIItem("SpaceMoney").GetOrAdd<SpaceMoney>();
        spaceMoney->Init(*this);
    }
    spaceMoney->SetMoney();
}

void MarketCtrl::ShowLooks(bool built) const {
    // The building's model is a scene node apart from this component's own; without it the market
    // still works and no look changes.
    const Ref<Node> looks = GameMgr::Instance().sceneMgr->GetScene("Scenes/Building/Supermarket");
    if (!looks) return;
    if (const Ref<Node> lock = looks->Find("Lock")) lock->SetActive(!built);
    if (const Ref<Node> unlock = looks->Find("UnLock")) unlock->SetActive(built);
}

void MarketCtrl::Unlock() {
    SpecialBuildBase::Unlock();
    ShowLooks(true);
    // A market loaded as built never passes through `OnUnlock`, so the interval is set here too.
    // Left at 0, it would let `Tick` pay on every frame.
    getMoneyTime = kTick;
    nowTime = 0;
}

void MarketCtrl::OnUnlock() {
    // Recorded and saved before the base starts its delay, so a game closed during that half
    // second still keeps the building.
    Record().isUnlock = true;
    GameDataMgr::Instance().SaveOtherBuildData();
    SpecialBuildBase::OnUnlock();
}

void MarketCtrl::Tick() {
    if (!Record().isUnlock || IsMoneyFull()) return;
    nowTime += Time::Delta();
    if (nowTime < getMoneyTime) return;
    // Restarts from 0 and drops any excess: a single step of 25 s pays one tick, not two.
    nowTime = 0;
    ++gameTime;
    Record().money += Row().GetMoney;
    if (moneyIcon && !moneyIcon->IsActiveSelf()) moneyIcon->SetActive(true);
    if (spaceMoney) spaceMoney->SetMoney();
}

bool MarketCtrl::IsMoneyFull() const {
    // Counts ticks, not money: stage 1 gives 60 ticks of 10 s, which is 10 minutes.
    return gameTime >= Row().Stage * 30 + 30;
}

std::int64_t MarketCtrl::Money() const {
    // The bonus is applied when the pile is read, not when it grows, so a bonus gained later
    // covers money already waiting. A pile of 100 with a bonus of 0.5 goes on as 150.
    const float withBonus =
        static_cast<float>(Record().money) * (1 + BuffMgr::Instance().diamondMarketRevenue);
    return GameDataMgr::Instance().playerData->IsVipGold(static_cast<std::int64_t>(withBonus));
}

void MarketCtrl::GetMoney(std::int64_t /*money*/) {
    // Read before the record is cleared below, as the award, the analytics and the base all need
    // the amount.
    const std::int64_t amount = Money();
    if (amount > 0) {
        if (spaceMoney) {
            spaceMoney->GetMoney();
        } else {
            UIMgr::Instance().AwardAnim(AWARD_TYPE::MONEY, amount, GetNode().Position());
        }
    }
    Record().money = 0;
    GameDataMgr::Instance().SaveOtherBuildData();
    if (moneyIcon) moneyIcon->SetActive(false);
    // Lets a full pile start to grow again.
    gameTime = 0;
    MissionReports::Instance().AddMission("30", 1, true);
    AnalyticsEvent::event_Supermarket_benefit({{.get_item_id = "MONEY", .get_item_number = amount}});
    SpecialBuildBase::GetMoney(amount);
}

void MarketCtrl::CarToMarket() {
    DelayCall(Random::Range(kLeastStay, kLongestStay), [this] {
        // Looked up after the wait, when the queue may be gone. The loop then stops until
        // `CarToMarket` is called again.
        if (const Ref<SpecialCarMgr> queue = SpecialCarMgr::Existing())
            queue->AddCarAction({this, [this] { CreateCar(); }});
    });
}

void MarketCtrl::CreateCar() {
    const std::vector<std::string>& models = GameDataMgr::Instance().carNames;
    if (models.empty()) return;
    UsedCarCtrl& car = GamePool::Instance().GetCar<UsedCarCtrl>(Random::Pick(models));
    const GameMgr& game = GameMgr::Instance();
    const Ref<Node> start = game.FindCarPath("left_start");
    // A pooled car may still stand where its last trip ended, so it is put at the path's first
    // point before it moves.
    if (start && start->ChildCount() > 0) car.GetNode().SetPosition(start->Child(0).Position());
    car.Move({.pathGo = {start, game.FindCarPath("market_in")},
              .callAction = {this, [this, shopper = Ref<UsedCarCtrl>(&car)] {
                                 // The car may be gone by the time it would arrive, hence the
                                 // check.
                                 if (shopper) LeaveMarket(*shopper);
                             }}});
}

void MarketCtrl::LeaveMarket(UsedCarCtrl& car) {
    DelayCall(Random::Range(kLeastStay, kLongestStay), [this, shopper = Ref<UsedCarCtrl>(&car)] {
        if (!shopper) return;
        const GameMgr& game = GameMgr::Instance();
        shopper->Move({.pathGo = {game.FindCarPath("market_out"), game.FindCarPath("right_end")},
                       .callAction = {this, [this, shopper] {
                                          if (shopper) GamePool::Instance().RecoveryObj(shopper->GetNode());
                                          // Asks for the next car once this one is back in the
                                          // pool, so one call of `CarToMarket` keeps a single car
                                          // going round.
                                          CarToMarket();
                                      }}});
    });
}

void Market_OnClick::OnClick() {
    UIMgr::Instance().Open<Market_UICtrl>("MarketUI");
}

void MarketGold_OnClick::OnClick() {
    if (const Ref<MarketCtrl> market = WorkSpaceMgr::Instance().marketCtrl) market->GetMoney(0);
}

}  // namespace game
