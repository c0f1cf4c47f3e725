/*
 * Translates a prize row into a typed Award and works out its text, picture and payment. The one
 * number a prize carries means minutes, an amount or a car id, depending on its type, so each
 * method chooses by type before using it.
 */
#include "game/missions/wheel/Award.h"

#include <cmath>

#include "game/data/tables/CarTables.h"
#include "game/framework/money/BigNumber.h"
#include "game/framework/text/LanMgr.h"

namespace game {

namespace {

constexpr AWARD_TYPE kKinds[] = {AWARD_TYPE::MONEY, AWARD_TYPE::DIAMOND, AWARD_TYPE::CAR, AWARD_TYPE::EXP,
                                 AWARD_TYPE::PART_3};

const AutoGuideConfig& CarOf(const Award& award) {
    // Looked up by text: a num of 12 becomes the key "12".
    return GameConfigDataBase::Require<AutoGuideConfig>(award.NumText());
}

}  // namespace

Award Award::FromRow(const LuckyTurntableRewordConfig& row, int index) {
    if (row.RewardType < 1 || row.RewardType > static_cast<int>(std::size(kKinds)))
        throw std::invalid_argument(fmt::format("the wheel has no prize of type {}", row.RewardType));
    // RewardType counts from 1, so type 3 takes kKinds[2], a car.
    return {kKinds[row.RewardType - 1], row.RewardTextShowType, index};
}

std::string Award::NumText() const {
    return fmt::format("{}", num);
}

std::string Award::Label() const {
    switch (TYPE) {
        case AWARD_TYPE::MONEY: return LanMgr::GetStr("{0}分钟", NumText());
        case AWARD_TYPE::CAR: return LanMgr::GetStr(CarOf(*this).Name);
        default: return NumText();
    }
}

std::string Award::Icon() const {
    switch (TYPE) {
        case AWARD_TYPE::MONEY: return "SpriteNew/TurnTable/GoldSmall_1.png";
        case AWARD_TYPE::DIAMOND: return "SpriteNew/TurnTable/Diamond.png";
        case AWARD_TYPE::CAR: return "SpriteNew/IconCar/" + CarOf(*this).PicName + ".png";
        case AWARD_TYPE::EXP: return "SpriteNew/TurnTable/Exp.png";
        default: return "SpriteNew/TurnTable/Parts.png";
    }
}

std::int64_t Award::Amount(std::int64_t perMinute) const {
    if (TYPE != AWARD_TYPE::MONEY && TYPE != AWARD_TYPE::EXP) return Saturate(num);
    // The float product is rounded before ceil sees it, so a double product could pay a different
    // sum for large incomes. For example, 2.5 minutes at 101 is 252.5 and pays 253.
    const float product = num * static_cast<float>(perMinute);
    return Saturate(std::ceil(static_cast<double>(product)));
}

}  // namespace game
