#pragma once

#include <string_view>

/// The game's diagnostic log, which keeps nothing. What must fail a test goes to `ReportFault`.
namespace game::Debug {

inline void Log(std::string_view /*message*/) {}
inline void LogWarning(std::string_view /*message*/) {}
inline void LogError(std::string_view /*message*/) {}

}  // namespace game::Debug
