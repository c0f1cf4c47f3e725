#pragma once

#include "game/Prelude.h"

namespace game {

struct OperationCenterConfig;
struct TaskConfig;

/// What the home screen's gates, red dots and badges go by.
namespace HomeRules {

inline constexpr int kSignInLevel = 3;

bool IsSignInOpen();
bool IsRacingOpen();
/// Sets the treasure hunt's unlock, which stays once saved, when the popularity has reached its gate,
/// and answers whether the hunt is unlocked.
bool UnlockHuntAtPopularity();

/// Whether the story has a car to offer for that task.
bool HasCarOnOffer(const TaskConfig& task);
/// Whether the player could start the next task of the story now.
bool IsStoryTaskReady();
/// Whether an owned car has not been opened in the car book yet.
bool HasUnseenCar();

/// A member's bonus as the badge shows it: "+20%", or "+1.5h" for extra offline time.
std::string BadgeText(const OperationCenterConfig& member);

}  // namespace HomeRules

}  // namespace game
