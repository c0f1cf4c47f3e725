#pragma once

#include <string_view>

/// The animator states of the visitors and the VIPs.
namespace game::GameConstant {

inline constexpr std::string_view Virstor_Walk_Ani = "Walk";
inline constexpr std::string_view Virstor_Idle_Ani = "Stand";
inline constexpr std::string_view Virstor_Stand_Ani = "Stand";
inline constexpr std::string_view Virstor_GiftMoney_Ani = "Gift";

}  // namespace game::GameConstant
