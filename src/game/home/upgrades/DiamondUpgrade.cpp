/*
 * Reads and buys one upgrade through the player's position in a flat table, where an upgrade owns
 * a block of `kLevels` consecutive rows. Level, price and value come from the row at that
 * position, so buying a level means moving the position on by one. The same index picks the
 * position, the wording, the icon and the buff, so all of these must keep one order.
 */
#include "game/home/upgrades/DiamondUpgrade.h"

#include <numeric>

#include "game/data/GameDataMgr.h"
#include "game/data/tables/ShopTables.h"
#include "game/framework/text/Figures.h"
#include "game/framework/text/LanMgr.h"
#include "game/missions/MissionMgr.h"
#include "game/services/analytics/AnalyticsEvent.h"
#include "game/workshop/buffs/BuffMgr.h"

namespace game {

namespace {

// Counted from 0 within a block, so this is also the offset of the block's last row.
constexpr int kTopLevel = DiamondConfig::kLevels - 1;
constexpr const char* kUpgradeMission = "51";

/// How an upgrade's value reads now, and what the next level brings, in green. A sign of 0 writes none.
struct ValueFormat {
    char currentSign;
    char nextSign;
    bool isTime;

    std::string Write(char sign, double value) const {
        return isTime ? Figures::SignedSeconds(sign, value) : Figures::SignedPercent(sign, value);
    }
};

constexpr ValueFormat kGain{'+', '+', false};
// The duration held now stands without a sign, while the next level's carries a plus.
constexpr ValueFormat kTime{0, '+', true};
constexpr ValueFormat kTimeCut{'-', '+', false};
constexpr ValueFormat kDiscount{'-', '-', false};

struct Wording {
    std::string_view name;
    std::string_view description;
    ValueFormat format;
    std::string_view atTop;
};

// By upgrade index. `at` throws for an index with no entry, so a new block in the table needs a
// wording here. The Chinese text is also what `LanMgr::GetStr` is given, so an edit here changes
// what is looked up.
constexpr std::array kWordings = std::to_array<Wording>({
    {"风驰电掣", "车辆和员工移动速度提升", kGain, "车辆和员工移动速度已提升至最高"},
    {"神采奕奕", "展厅收益提升", kGain, "展厅收益已提升至最高"},
    {"日进斗金", "配件超市收益提升", kGain, "配件超市收益已提升至最高"},
    {"财源广进", "加油站收益提升", kGain, "加油站收益已提升至最高"},
    {"一掷千金", "大方投资人所获得金钱提升", kGain, "大方投资人所获得金钱已提升至最高"},
    {"兢兢业业", "团队协作持续时间延长", kTime, "团队协作持续时间已提升至最高"},
    {"满载而归", "钻石品质持续时间延长", kTime, "钻石品质持续时间已提升至最高"},
    {"检测中心效率管理", "检测中心服务效率提高", kGain, "检测中心效率效率已提升至最高"},
    {"维修车间效率管理", "维修车间服务效率提高", kGain, "维修车间服务效率已提升至最高"},
    {"洗护车间效率管理", "洗护车间服务效率提高", kGain, "洗护车间服务效率已提升至最高"},
    {"喷漆车间效率管理", "喷漆车间服务效率提高", kGain, "喷漆车间服务效率已提升至最高"},
    {"性能测试效率管理", "性能测试服务效率提高", kTimeCut, "性能测试服务效率已提升至最高"},
    {"检测中心管理", "检测中心员工升级消耗降低", kDiscount, "员工升级消耗已降至最低"},
    {"维修车间员工费用管理", "维修车间员工升级消耗降低", kDiscount, "员工升级消耗已降至最低"},
    {"洗护车间员工费用管理", "洗护车间员工升级消耗降低", kDiscount, "员工升级消耗已降至最低"},
    {"喷漆车间员工费用管理", "喷漆车间员工升级消耗降低", kDiscount, "员工升级消耗已降至最低"},
    {"性能测试员工费用管理", "性能测试员工升级消耗降低", kDiscount, "员工升级消耗已降至最低"},
    {"维修车间技能等级管理", "维修车间技能等级升级消耗降低", kDiscount, "技能升级消耗已降至最低"},
    {"洗护车间技能等级管理", "洗护车间技能等级升级消耗降低", kDiscount, "技能升级消耗已降至最低"},
    {"性能测试技能等级管理", "性能测试技能等级升级消耗降低", kDiscount, "技能升级消耗已降至最低"},
    {"喷漆车间技能等级管理", "喷漆车间技能等级升级消耗降低", kDiscount, "技能升级消耗已降至最低"},
    {"加油站管理", "加油站升级消耗降低", kDiscount, "加油站升级消耗已降至最低"},
    {"配件超市管理", "配件超市升级消耗降低", kDiscount, "配件超市升级消耗已降至最低"},
    {"修理厂收益提高", "修理厂所有车间收益提高", kGain, "修理厂所有车间收益已提高至最高"},
});

}  // namespace

int DiamondUpgrade::Count() {
    // Whole blocks only: rows left over from the division are not counted.
    return GameConfigDataBase::GetLength<DiamondConfig>() / DiamondConfig::kLevels;
}

int& DiamondUpgrade::Position() const {
    // A reference into the player's record, so that `Buy` can raise it in place.
    return GameDataMgr::Instance().playerData->diamondLevelIndex.at(index);
}

const DiamondConfig& DiamondUpgrade::Row(int levelsUp) const {
    return *GameDataMgr::Instance().diamondConfigs.at(Position() + levelsUp);
}

int DiamondUpgrade::Level() const {
    return Row().Level;
}

bool DiamondUpgrade::IsAtTop() const {
    // With 10 rows to a block, upgrade 2 would hold positions 20 to 29, and 29 % 10 = 9 is its
    // top.
    return Position() % DiamondConfig::kLevels == kTopLevel;
}

int DiamondUpgrade::Price() const {
    return Row().NeedDiamond;
}

float DiamondUpgrade::Progress() const {
    return static_cast<float>(Level()) / kTopLevel;
}

std::string DiamondUpgrade::Name() const {
    return LanMgr::GetStr(kWordings.at(index).name);
}

std::string DiamondUpgrade::CurrentValue() const {
    const ValueFormat& format = kWordings.at(index).format;
    return format.Write(format.currentSign, Row().UpValue);
}

std::string DiamondUpgrade::Description() const {
    const Wording& wording = kWordings.at(index);
    // Must come before `Row(1)`: at the top, the next row belongs to the next upgrade or lies past
    // the table's end.
    if (IsAtTop()) return LanMgr::GetStr(wording.atTop);
    return LanMgr::GetStr(wording.description) + " <color=#37B406>" +
           wording.format.Write(wording.format.nextSign, Row(1).UpValue) + "</color>";
}

std::string DiamondUpgrade::Icon() const {
    // The files count from 1: upgrade 0 uses `Shop_Attribute_1.png`.
    return fmt::format("Sprite/New/Shop_Attribute_{}.png", index + 1);
}

Terms DiamondUpgrade::Ask() const {
    if (IsAtTop()) return {.isAtTop = true};
    // Qualified because the member function `Price` hides the other name inside this class.
    return {.prices = {game::Price::Diamonds(Price())}};
}

std::optional<Refusal> DiamondUpgrade::Buy() const {
    GameDataMgr& data = GameDataMgr::Instance();
    PlayerData& player = *data.playerData;
    const std::optional<Refusal> why = Take([&] {
        // The level and the purchase count go up before the save, so that both are in it.
        ++Position();
        ++player.event_DiamondMarket_Purchase_success_times;
        BuffMgr::Instance().UpdateDiamondshop(index);
        data.SavePlayerData();
        MissionMgr::Instance().AddMission(kUpgradeMission);
    });

    const std::vector<int>& positions = player.diamondLevelIndex;
    // Reported after `Take`, so the sum of positions and the success count already include a
    // purchase that went through.
    AnalyticsEvent::event_DiamondMarket(index + 1, std::reduce(positions.begin(), positions.end()), !why,
                                        player.event_DiamondMarket_Purchase_Times,
                                        player.event_DiamondMarket_Purchase_success_times);
    return why;
}

}  // namespace game
