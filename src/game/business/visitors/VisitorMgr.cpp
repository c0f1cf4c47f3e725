/*
 * Runs the traffic of visitors and VIPs in the car show. OnBegin turns config rows into records,
 * sorted into pools, and Tick counts down to the next spawn. A spawn takes a record out of its
 * pool, fetches a model from GamePool and starts the controller on it; RecoveObj or RecoverVipObj
 * later returns both. A record is thus either in a pool or out on a visit, and the two counters
 * must change together with the pools. Events from elsewhere switch the spawning on and off and
 * hold back car clients.
 */
#include "game/business/visitors/VisitorMgr.h"

#include <fmt/format.h>

#include "game/business/visitors/VIPVisitor_OnClick.h"
#include "game/business/visitors/VipVisitorCtrl.h"
#include "game/business/visitors/VirstorDialog.h"
#include "game/business/visitors/VisitorChance.h"
#include "game/business/visitors/VisitorCtrl.h"
#include "game/data/GameDataMgr.h"
#include "game/data/tables/BusinessTables.h"
#include "game/framework/events/EventMgr.h"
#include "game/framework/pool/GamePool.h"
#include "game/services/ads/AdData.h"
#include "game/usedcar/story/TaskData.h"

namespace game {

namespace {

/// The order of the grades in a draw, so that a row whose weights are all 0 gives the first.
constexpr CarQuality kDrawnQualities[] = {CarQuality::S, CarQuality::A, CarQuality::B, CarQuality::C};

// Names of child nodes under "Figure" in a visitor's model, three to a grade; SetVisitorShow picks
// among them with equal chance.
constexpr std::array<std::string_view, 3> kLooksC{"ptyouke_c01", "ptyouke_c02", "ptyouke_c03"};
constexpr std::array<std::string_view, 3> kLooksB{"ptyouke_b01", "ptyouke_b02", "ptyouke_b03"};
constexpr std::array<std::string_view, 3> kLooksA{"ptyouke_a01", "ptyouke_a02", "ptyouke_a03"};
constexpr std::array<std::string_view, 3> kLooksS{"ptyouke_s01", "ptyouke_s02", "ptyouke_s03"};

const std::array<std::string_view, 3>* LooksOf(CarQuality quality) {
    switch (quality) {
        case CarQuality::C: return &kLooksC;
        case CarQuality::B: return &kLooksB;
        case CarQuality::A: return &kLooksA;
        case CarQuality::S: return &kLooksS;
        default: return nullptr;
    }
}

float SpeedFactor() {
    return GameDataMgr::Instance().adData->SpeedFactor();
}

int Level() {
    return GameDataMgr::Instance().Level();
}

bool OwnsPlotCar() {
    return !GameDataMgr::Instance().taskData->tasks.empty();
}

/// The whole part of a draw between the two, divided by the speed factor.
float Interval(float least, float most) {
    // Rounding comes before the division: a draw of 6.8 at a speed factor of 2 gives 3 seconds,
    // not 3.4.
    return std::floor(VisitorChance::Range(least, most)) / SpeedFactor();
}

}  // namespace

void VisitorMgr::OnCreate() {
    // A second manager removes itself before it subscribes to any event.
    if (!BecomeInstance()) return GetNode().Destroy();
    EventMgr& events = EventMgr::Instance();
    events.AddListener(EventName::UPDATE_CARSHOU_STATE, this, &VisitorMgr::OnCarShowState);
    events.AddListener(EventName::ACCEPTTASK_CORRUPTOFFICIALS, this, &VisitorMgr::OnAcceptTask);
    events.AddListener(EventName::UPDATE_NEXTCDTIME, this, &VisitorMgr::OnNextCdTime);
}

void VisitorMgr::OnBegin() {
    // The row follows the player's level at this moment and stops at the last one. The space is
    // drawn here once for each record; a later spawn draws only the grade again.
    const int spaceRow = std::min(Level(), GameConfigDataBase::GetLength<BoothPropConfig>() - 1);
    for (const VisitorConfig* row : GameConfigDataBase::GetConfigDatas<VisitorConfig>()) {
        visitorInfoPool.push_back(std::make_shared<VisitorInfo>(
            VisitorInfo{row->id, row->Name, row->StayTime, GameDataMgr::StringToQuality(row->VisitorLevel),
                        VisitorState::none, GetTrackSpaceIndex(spaceRow)}));
    }

    for (const VipVisitorConfig* row : GameConfigDataBase::GetConfigDatas<VipVisitorConfig>()) {
        auto info = std::make_shared<VipVisitorInfo>();
        info->id = row->id;
        info->name = row->Name;
        info->staytime = row->StayTime;
        info->rewardOrGiftingMoneyCount = static_cast<float>(row->RewardOrGiftingMoneyCount);
        info->currentTask = GetVipTaskType(row->VipTaskType);
        BusinessItemData& order = *info->targetTask;
        order.type = UsedCarBusinessData::BusinessType::BUY;
        order.rewards.clear();
        if (info->currentTask == VipTaskType::RecycleCar) {
            info->targetTruckSpace = row->TargetTrackSpace;
            info->nextCdTime = row->NextCdTime;
            order.targetNum = 1;
            vipVisitorInfoRecyclePool.push_back(std::move(info));
        } else {
            // Every kind but RecycleCar lands here, None included.
            vipVisitorInfoDropMoneyPool.push_back(std::move(info));
        }
    }

    // The lists keep pointers to the rows, not copies, so the config table must outlive them.
    for (const VisitorWordConfig* row : GameConfigDataBase::GetConfigDatas<VisitorWordConfig>()) {
        (row->type == 0   ? satisfactionList
         : row->type == 1 ? dissatisfactionList
                          : noCarDialogList)
            .push_back(row);
    }

    // Up to level 6 visitors start coming without an event; above it they wait until
    // UPDATE_CARSHOU_STATE reports the show open.
    if (Level() <= kLastLevelWithoutNight) CreateVisitorState = true;
    WarmVipModels();
}

void VisitorMgr::WarmVipModels() {
    // Each VIP model is made now, with what it listens to for its life, rather than when the first VIP
    // comes; so a visit changes no subscriptions.
    GamePool& pool = GamePool::Instance();
    // Several records can share a model name, and one model per name is enough. The views point
    // into the records' own names, which stay alive in the pools during the loop.
    std::vector<std::string_view> made;
    for (const auto* kind : {&vipVisitorInfoRecyclePool, &vipVisitorInfoDropMoneyPool}) {
        for (const auto& info : *kind) {
            if (std::ranges::find(made, info->name) != made.end()) continue;
            made.push_back(info->name);
            Node& model = pool.GetVipVisitor(info->name);
            if (const Ref<Node> target = model.Find("OnClick")) target->GetOrAdd<VIPVisitor_OnClick>();
            pool.RecoverVipVisitor(model);
        }
    }
}

void VisitorMgr::Tick() {
    if (CreateVisitorState) {
        CreateVisitor();
        CreateVipVisitor();
    }
    // This wait also runs down while the show is closed, whereas the two spawn intervals stand
    // still then.
    refrshNextVipCD = std::max(0.0f, refrshNextVipCD - Time::Delta());
}

void VisitorMgr::CreateVisitor() {
    // The interval keeps falling below 0 while the hall is full or the pool empty, so the next
    // visitor comes in the first frame that allows it.
    createInterval -= Time::Delta();
    if (createInterval > 0 || VisitorMaxCount() >= kMostVisitors || visitorInfoPool.empty()) return;

    const auto drawn =
        visitorInfoPool.begin() + VisitorChance::Range(0, static_cast<int>(visitorInfoPool.size()));
    // A copy of the pointer, because the erase below removes the pool's own.
    const std::shared_ptr<VisitorInfo> info = *drawn;
    Node& model = GamePool::Instance().GetVisitor(info->name);
    VisitorCtrl& visitor = model.GetOrAdd<VisitorCtrl>();
    // The look follows the grade of its previous visit: the new one is drawn after.
    visitor.go = SetVisitorShow(*info, model);
    info->visitorLevel = GetVisitorWeight();
    // The record must be out and counted before InitVisitor, which calls RecoveObj at once when
    // the path is too short. That call puts the record back and takes one off the count.
    visitorInfoPool.erase(drawn);
    ++visitorMaxCount;
    visitor.InitVisitor(info);

    createInterval = Interval(refrshVisitorMinTime, refrshVisitorMaxTime);
}

void VisitorMgr::CreateVipVisitor() {
    if (Level() < kFirstVipLevel) return;
    // The interval is set when a visit starts and runs during it. After a visit longer than the
    // interval, the next VIP therefore follows as soon as the count is back at 0.
    if (createVipInterval > 0) createVipInterval -= Time::Delta();
    if (createVipInterval > 0 || vipVisitorMaxCount > 0) return;

    if (isTest) return StartRecycleVip();
    const bool carClientMayCome = !isAcceptTask && refrshNextVipCD <= 0;
    if (carClientMayCome && VisitorChance::Range(0, 2) == 1 && Level() >= kFirstCarClientLevel &&
        OwnsPlotCar()) {
        // TODO(usedcar): StartRecycleVip() here instead, once a car client's tap opens its order chat
    }
    StartDropMoneyVip();
}

void VisitorMgr::StartRecycleVip() {
    // Setting the interval anew keeps the attempt from being repeated in every frame.
    if (!OwnsPlotCar()) return RetimeVip();
    StartVip(vipVisitorInfoRecyclePool, true);
}

void VisitorMgr::StartDropMoneyVip() {
    StartVip(vipVisitorInfoDropMoneyPool, false);
}

void VisitorMgr::StartVip(std::vector<std::shared_ptr<VipVisitorInfo>>& pool,
                          [[maybe_unused]] bool withOrder) {
    // The interval is left run down here, so the next Tick tries again.
    if (pool.empty()) return;
    // Positions in the pool, without the VIP that left last: if that one is at 1 in a pool of
    // three, the choice is between 0 and 2.
    std::vector<std::size_t> choices;
    for (std::size_t i = 0; i < pool.size(); ++i) {
        if (pool[i] != lastVipVisitor) choices.push_back(i);
    }
    // The only record of its kind may come again.
    if (choices.empty()) choices.push_back(0);
    const auto drawn = pool.begin() + static_cast<std::ptrdiff_t>(VisitorChance::Pick(choices));
    const std::shared_ptr<VipVisitorInfo> info = *drawn;

    VipVisitorCtrl& vip = GamePool::Instance().GetVipVisitor(info->name).GetOrAdd<VipVisitorCtrl>();
    // TODO(usedcar): when `withOrder`, fill the order anew with BusinessItemData::Init(order, BUY, 1)
    pool.erase(drawn);
    RetimeVip();
    // Counted before the visit begins, so that a return during InitVipVisitor has its own count to
    // take off.
    ++vipVisitorMaxCount;
    vip.InitVipVisitor(info);
}

void VisitorMgr::RetimeVip() {
    createVipInterval = Interval(refrshVipVisitorMinTime, refrshVipVisitorMaxTime);
}

void VisitorMgr::RecoveObj(VisitorCtrl& visitor) {
    // Its line may still be showing, and the bubble is no part of the model that goes inactive.
    if (const Ref<VirstorDialog> dialog = visitor.Dialog()) dialog->Hide();
    // SetVisitorShow only switches a look on, so the old one must go off here, or the next visit
    // could show two at once.
    if (visitor.go) visitor.go->SetActive(false);
    visitor.go = nullptr;
    GamePool::Instance().RecoverVisitor(visitor.GetNode());
    if (visitor.Info()) visitorInfoPool.push_back(visitor.Info());
    visitorMaxCount = std::min(visitorMaxCount, kMostVisitors) - 1;
}

void VisitorMgr::RecoverVipObj(VipVisitorCtrl& vip) {
    GamePool::Instance().RecoverVipVisitor(vip.GetNode());
    const std::shared_ptr<VipVisitorInfo>& info = vip.Info();
    // This is the split that OnBegin makes, so a record returns to the pool it was drawn from.
    if (info) {
        (info->currentTask == VipTaskType::RecycleCar ? vipVisitorInfoRecyclePool
                                                      : vipVisitorInfoDropMoneyPool)
            .push_back(info);
        // The record is free again but remembered, which lets StartVip pass over it next time.
        lastVipVisitor = info;
    }
    --vipVisitorMaxCount;
}

std::string VisitorMgr::SetDialog(SatisfactionEnum state) const {
    const auto pick = [](const std::vector<const VisitorWordConfig*>& lines) {
        // A kind without lines gives an empty text, as Pick needs at least one entry.
        return lines.empty() ? std::string() : VisitorChance::Pick(lines)->Word;
    };
    switch (state) {
        case SatisfactionEnum::SatisfactionList: return pick(satisfactionList);
        case SatisfactionEnum::Dissatisfaction: return pick(dissatisfactionList);
        case SatisfactionEnum::NoCarDialog: return pick(noCarDialogList);
    }
    // Reached only by a value outside the enum, since each enumerator returns above; no draw is
    // made.
    return noCarDialogList.empty() ? std::string() : noCarDialogList.front()->Word;
}

CarQuality VisitorMgr::GetVisitorWeight() {
    const auto& rows = GameConfigDataBase::GetConfigDatas<VisitorSpawConfig>();
    // Levels beyond the table use its last row: with 10 rows, level 12 reads row 9. The table must
    // have at least one row.
    const VisitorSpawConfig& row =
        *rows.at(static_cast<std::size_t>(std::min(Level(), static_cast<int>(rows.size()) - 1)));
    // The order must match kDrawnQualities. With weights 0, 10, 30 and 60, a draw of 25 falls to
    // 15 after the second and below 0 at the third, which gives B.
    const int weights[] = {row.visitor_S, row.visitor_A, row.visitor_B, row.visitor_C};
    return kDrawnQualities[VisitorChance::Weighted(weights)];
}

int VisitorMgr::GetTrackSpaceIndex(int rowIndex) {
    const auto& rows = GameConfigDataBase::GetConfigDatas<BoothPropConfig>();
    if (rows.empty()) return 0;
    const BoothPropConfig& row =
        *rows.at(static_cast<std::size_t>(std::clamp(rowIndex, 0, static_cast<int>(rows.size()) - 1)));
    // The whole parts of the weights.
    const int weights[] = {static_cast<int>(row.One), static_cast<int>(row.Two), static_cast<int>(row.Three),
                           static_cast<int>(row.Four), static_cast<int>(row.Five)};
    // Weighted counts from 0 and spaces from 1. A weight of 0.9 counts as 0, and a row with all
    // weights below 1 gives space 1.
    return VisitorChance::Weighted(weights) + 1;
}

Ref<Node> VisitorMgr::SetVisitorShow(const VisitorInfo& info, Node& model) const {
    const auto* looks = LooksOf(info.visitorLevel);
    if (!looks) return nullptr;
    const Ref<Node> look = model.Find(fmt::format("Figure/{}", VisitorChance::Pick(*looks)));
    if (look) look->SetActive(true);
    // Empty when the model lacks the drawn look; RecoveObj then has nothing to hide.
    return look;
}

VipTaskType VisitorMgr::GetVipTaskType(int configured) {
    switch (configured) {
        case 0: return VipTaskType::RecycleCar;
        case 1: return VipTaskType::SeeMovie;
        // An unknown number is no error: OnBegin puts such a VIP in the same pool as the sponsors.
        default: return VipTaskType::None;
    }
}

}  // namespace game
