#include "game/missions/records/LoginData.h"

namespace game {

// TODO(framework): start from the network time
LoginData::LoginData() : lastTime(Time::Now().AddDays(-1)) {}

}  // namespace game
