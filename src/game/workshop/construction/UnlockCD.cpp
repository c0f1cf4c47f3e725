/*
 * Drives a construction's countdown from a pooled bubble that hangs over the site. The seconds
 * left lie in `GameDataMgr` under the kind, so the bubble and the window `UnlockCD_UICtrl` read
 * one value, and either may end it through `Construction::DoUnLock`. `Show` sets the bubble up,
 * and it goes back to the pool once the count is over.
 */
#include "game/workshop/construction/UnlockCD.h"

#include <cmath>

#include "game/data/GameDataMgr.h"
#include "game/framework/core/GameUtils.h"
#include "game/framework/windows/Window.h"
#include "game/workshop/construction/Construction.h"

namespace game {

void UnlockCD::OnCreate() {
    container = GetNode().At("Container");
    imgPrg = container->At<Image>("ProgressBg/Progress");
    tTime = container->At<Text>("ProgressBg/Text");
}

void UnlockCD::Show(WORK_SPACE space, int sec, Ref<Node> site) {
    workSpace = space;
    NeedSec = sec;
    go = std::move(site);
    // The time left comes from the record, not from `sec`, so a construction resumed halfway shows
    // its true progress.
    ShowTime(GameDataMgr::Instance().GetUnlockCD(space));
    LateTick();
}

void UnlockCD::Tick() {
    GameDataMgr& data = GameDataMgr::Instance();
    const int left = data.GetUnlockCD(workSpace);
    // Finished elsewhere. Waiting for the next beat, it could go on to count the kind's next construction.
    if (left <= 0) {
        data.SetUnlockCD(workSpace, 0);
        return GamePool::Instance().RecoveryUIItem(this);
    }

    // While the site is hidden the bubble hides too, and no second is counted.
    container->SetActive(!go || go->IsActiveSelf());
    if (container->IsActiveSelf() && beat.Beats()) CountDown(left);
}

void UnlockCD::LateTick() {
    if (go) GameUtils::SetUIItemPosition(*go, GetNode());
}

void UnlockCD::OnFocus(bool hasFocus) {
    if (!hasFocus) {
        leftAt = Time::Now();
        return;
    }
    if (!leftAt) return;
    GameDataMgr& data = GameDataMgr::Instance();
    const int left = data.GetUnlockCD(workSpace);
    // With 100 left and 30.7 s away, 30 are taken off and 70 remain; after 500 s away the result
    // is held at 1.
    const double away = std::trunc((Time::Now() - *std::exchange(leftAt, std::nullopt)).TotalSeconds());
    // The step of the last second opens the place; a clock set back lengthens the wait.
    if (left > 1) data.SetUnlockCD(workSpace, std::max(Saturate<int>(left - away), 1));
}

void UnlockCD::CountDown(int left) {
    if (left > 1) {
        GameDataMgr::Instance().SetUnlockCD(workSpace, left - 1);
        ShowTime(left - 1);
    } else {
        Construction::DoUnLock(workSpace);
        GamePool::Instance().RecoveryUIItem(this);
    }
}

void UnlockCD::ShowTime(int left) {
    // More left than `NeedSec`, as after a clock set back, keeps the bar empty.
    imgPrg->fillAmount =
        std::clamp(static_cast<float>(NeedSec - left) / static_cast<float>(NeedSec), 0.0f, 1.0f);
    tTime->text = GameUtils::GetHMSTime(static_cast<Seconds>(left));
}

}  // namespace game
