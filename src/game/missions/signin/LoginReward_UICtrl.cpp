/*
 * Adds a LoginDay to each of the nodes Day1, Day2 and so on, giving Day1 index 0.
 */
#include "game/missions/signin/LoginReward_UICtrl.h"

#include "game/framework/windows/Window.h"
#include "game/missions/records/LoginData.h"
#include "game/missions/signin/LoginDay.h"

namespace game {

void LoginReward_UICtrl::OnBegin() {
    for (int day = 0; day < LoginData::kDays; ++day) {
        View(fmt::format("LoginDay/Day{}", day + 1)).Add<LoginDay>().Init(day);
    }
}

}  // namespace game
