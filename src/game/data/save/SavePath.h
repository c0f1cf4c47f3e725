/*
 * Names the parts into which the save is split. SaveUtil puts 1_ before a name to form the key, so
 * MONEY is stored under 1_MONEY, and the names also stand in the stored list of sections. The
 * strings are thus part of the save format: after a change to one, the old text stays behind
 * unread and the section starts from its default.
 */
#pragma once

#include "game/Prelude.h"

/// The names of the saved sections.
namespace game::SavePath {

// Checked first, because its guideData decides whether WORKSHOP and ASSISTANT_DATA are parsed.
inline constexpr std::string_view PLAYER_DATA = "PLAYER_DATA";
// Stored as a list of groups, while CAR_PART and DIAMOND are plain integers.
inline constexpr std::string_view MONEY = "MONEY";
inline constexpr std::string_view POPULARITY = "POPULARITY";
inline constexpr std::string_view CAR_PART = "CAR_PART";
inline constexpr std::string_view DIAMOND = "DIAMOND";
inline constexpr std::string_view WORKSHOP = "WORKSHOP";
inline constexpr std::string_view SPACEPARKING = "SPACEPARKING";
inline constexpr std::string_view UNLOCK_CD_DATA = "UNLOCK_CD_DATA";
inline constexpr std::string_view NIGHTTIME_DATA = "NIGHTTIME_DATA";
inline constexpr std::string_view ADDATA_DATA = "ADDATA_DATA";
inline constexpr std::string_view AUTOMARKET = "AUTOMARKET";
inline constexpr std::string_view TASK_DATA = "TASK_DATA";
inline constexpr std::string_view USEDCARBUSINESS_DATA = "USEDCARBUSINESS_DATA";
inline constexpr std::string_view CARLEVELUP_DATA = "CARLEVELUP_DATA";
inline constexpr std::string_view SHOP_DATA = "SHOP_DATA";
inline constexpr std::string_view OTHERBUILD_DATA = "OTHERBUILD_DATA";
inline constexpr std::string_view CARSHOW_DATA = "CARSHOW_DATA";
inline constexpr std::string_view VISITOR_DATA = "VISITOR_DATA";
inline constexpr std::string_view OPERATIONCENTER_DATA = "OPERATIONCENTER_DATA";
inline constexpr std::string_view BILLBOARD_DATA = "BILLBOARD_DATA";
inline constexpr std::string_view CANTEEN_DATA = "CANTEEN_DATA";
// Separate from the gasStationData inside OTHERBUILD_DATA, which has its own money and level.
inline constexpr std::string_view GASSTATION_DATA = "GASSTATION_DATA";
inline constexpr std::string_view TASKREWARD_DATA = "TASKREWARD_DATA";
inline constexpr std::string_view TASK_SCHEDULE_DATA = "TASK_SCHEDULE_DATA";
inline constexpr std::string_view LOGIN_DATA = "LOGIN_DATA";
inline constexpr std::string_view DAILY_DATA = "DAILY_DATA";
inline constexpr std::string_view MISSION_DATA = "MISSION_DATA";
inline constexpr std::string_view MILEPOST_DATA = "MILEPOST_DATA";
inline constexpr std::string_view ACHIEVEMENT_DATA = "ACHIEVEMENT_DATA";
inline constexpr std::string_view ASSISTANT_DATA = "ASSISTANT_DATA";
inline constexpr std::string_view LUCKY_DATA = "LUCKY_DATA";

/// The list of every section that has been saved, so that a missing one is known for damage.
inline constexpr std::string_view SECTIONS = "SECTIONS";

}  // namespace game::SavePath
