#pragma once

#include "engine/math/Math.h"
#include "game/framework/rewards/Rewards.h"

/// The home screen as the folders below it reach it. The home folder defines these on the window
/// that `UIMgr::homeUI` holds, `HomeUI_UICtrl`, which says what each does; all but `Show` need it open.
namespace game::HomeScreen {

/// Opens it the first time, shown or hidden, and shows it again after.
void Show(bool isShow);
void ShowNomalUI();
void HideNomalUI();
/// For a full-screen view: the normal widgets and the counters at the top.
void HideUI();
/// Around a race or the used-car check.
void OnOtherScene(bool entering);
/// The convoy bonus's countdown, in whole seconds.
void InitSelfDriving(int seconds);
void CloseLoginRewardTip(bool shown);
/// Shows a reward on its counter, and answers where the counter's icon is (`HomeUIBase::ShowGranted`).
Vec3 ShowGranted(const GrantedReward& reward);
/// Presses its main-plot button for the player.
void OnMianSlot();
/// Presses its treasure-hunt button for the player; nothing while it is not open.
void OnDiamondHunt();

}  // namespace game::HomeScreen
