#pragma once

#include "game/missions/schedule/TaskRow.h"

namespace game {

/// The home screen's row, for the oldest task; its template is "GUINew/UIItem/MissionInfoUI". Its claim
/// is always the plain one.
class TaskScheduleUIItem2 : public TaskRow {};

}  // namespace game
