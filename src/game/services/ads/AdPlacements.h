#pragma once

#include <string_view>

// The labels under which requests for a rewarded video are reported. A label changes nothing else.
namespace game {

namespace AdPlacement {
inline constexpr std::string_view kOfflineIncome = "双倍领取奖励";
inline constexpr std::string_view kDefault = "默认";
inline constexpr std::string_view kBuff = "广告Buff";
inline constexpr std::string_view kShopDiamonds = "商城钻石";
inline constexpr std::string_view kShopMoney = "商城金钱";
inline constexpr std::string_view kTycoon = "大亨赞助";
inline constexpr std::string_view kLuckyWheel = "转盘";
inline constexpr std::string_view kContinueTask = "继续任务";
}  // namespace AdPlacement

namespace event_ExcitationAD {
inline constexpr std::string_view kInvestor = "event_ExcitationAD.投资人";
inline constexpr std::string_view kTeamWork = "event_ExcitationAD.全局加速";
inline constexpr std::string_view kDoubleCheckout = "event_ExcitationAD.双倍收益";
inline constexpr std::string_view kSelfDrivingTeam = "event_ExcitationAD.媒体宣传";
}  // namespace event_ExcitationAD

namespace event_DiamondAD {
inline constexpr std::string_view kRetry = "event_DiamondAD.复活";
inline constexpr std::string_view kDoubleClaim = "event_DiamondAD.双倍领取";
}  // namespace event_DiamondAD

namespace event_UsedCar_AD {
inline constexpr std::string_view kInspectCar = "event_UsedCar_AD.检查车辆";
inline constexpr std::string_view kNewCars = "event_UsedCar_AD.换一批车";
}  // namespace event_UsedCar_AD

namespace event_Racing_AD {
inline constexpr std::string_view kRetry = "event_Racing_AD.赛事复活";
/// The backend knows it with the blank at its end.
inline constexpr std::string_view kOneMoreCard = "event_Racing_AD.再翻一次 ";
inline constexpr std::string_view kDoubleReward = "event_Racing_AD.双倍领奖";
}  // namespace event_Racing_AD

}  // namespace game
