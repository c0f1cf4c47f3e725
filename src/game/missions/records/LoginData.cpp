#include "game/missions/records/LoginData.h"

#include "game/framework/launch/GameLaunch.h"

namespace game {

LoginData::LoginData() : lastTime(GameLaunch::NetTime().AddDays(-1)) {}

}  // namespace game
