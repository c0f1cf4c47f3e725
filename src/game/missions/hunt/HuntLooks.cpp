/*
 * Holds a fixed row of sprites, texts, colour and reward slot for a kind of card, and finds it by
 * the kind's number.
 */
#include "game/missions/hunt/HuntLooks.h"

#include <array>

namespace game {

namespace {

// By `CardType`.
constexpr std::array<HuntLook, 4> kLooks{{
    {"Sprite/New/Card_Diamond.png", "钻石卡", "此卡将获得对应的资源", Color::Hex(0x26ACFF),
     "Sprite/New/Icon/Diamond.png", 1},
    {"Sprite/New/Card_Money.png", "金币", "此卡将获得对应的金币", Color::Hex(0xFAC803),
     "Sprite/New/Icon/GoldSmall.png", 2},
    {"Sprite/New/Card_Ctrl.png", "操控系统", "此卡将获得对应的配件", Color::Hex(0xFFDE00),
     "Sprite/New/Part_3.png", 3},
    {"Sprite/New/Card_Trap.png", "障碍卡", "此卡将终止该局游戏", Color::Hex(0x000000), "", HuntLook::kNoSlot},
}};

}  // namespace

const HuntLook& HuntLook::Of(CardType type) {
    // A value past the fourth row throws from `at` instead of reading beyond the table.
    return kLooks.at(static_cast<std::size_t>(type));
}

}  // namespace game
