#pragma once

#include "game/Prelude.h"

/// How a figure is written with its sign, its unit or its target, in the player's language. Every
/// window writes its times, shares and counts through these, so that one rule holds in all of them.
namespace game::Figures {

/// Rounded to at most so many decimals, without trailing zeros: 4.8, 12, 0.25.
std::string Plain(double value, int decimals);

/// The figure after `sign` ('+' or '-'), or after none when it reads as zero: "-5", "+1.5", "0".
/// A sign of 0 writes none at all.
std::string Signed(char sign, double value, int decimals);

/// Shares in percent: "12%", "+12%", "0%".
std::string Percent(double percent, int decimals = 2);
std::string SignedPercent(char sign, double percent, int decimals = 2);

/// Units of time: "4.8s" or "4.8秒", "60 min" or "60分钟", "1.5h" or "1.5小时".
std::string Seconds(double seconds, int decimals = 2);
std::string SignedSeconds(char sign, double seconds, int decimals = 2);
std::string Minutes(std::int64_t minutes);
std::string SignedMinutes(char sign, std::int64_t minutes);
/// Hours keep their decimals: "+2.0h".
std::string SignedHours(char sign, double hours, int decimals = 1);
/// A span in whole minutes: "2h 5m" or "2小时5分钟", "2h" on the hour, and "5 min" or "5分钟" under an hour.
std::string HoursAndMinutes(std::int64_t minutes);

/// "3/3": the count as far as its target, which a count past it has also reached.
std::string Progress(std::int64_t count, std::int64_t target);

}  // namespace game::Figures
