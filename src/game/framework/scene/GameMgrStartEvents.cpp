/*
 * Runs the start events from a queue. CheckEvent() fills it, and DoEvent() pops the front one a
 * frame later and runs it. A handler that opens no window calls DoEvent() itself, so forgetting
 * that call would stall the rest; CheckGuide(), the last, ends the chain.
 */
#include "game/data/GameDataMgr.h"
#include "game/framework/dialogs/Offline_UICtrl.h"
#include "game/framework/launch/GameLaunch.h"
#include "game/framework/scene/GameMgr.h"
#include "game/framework/scene/PlotReward.h"
#include "game/framework/scene/SignIn.h"
#include "game/framework/scene/Tutorials.h"
#include "game/framework/windows/UIMgr.h"
#include "game/missions/records/LoginData.h"
#include "game/workshop/records/WorkshopData.h"

namespace game {

namespace {

constexpr double kShortestAbsenceMinutes = 2;
constexpr Seconds kRetryPlotReward = 1;

}  // namespace

void GameMgr::CheckEvent() {
    if (!GameDataMgr::Instance().playerData->guideData.isStart) return;
    eventAction = {&GameMgr::CheckOffLine, &GameMgr::CheckLogin, &GameMgr::CheckPlotReward,
                   &GameMgr::CheckGuide};
    DelayCall(0, [this] { DoEvent(); });
}

bool GameMgr::DoEvent() {
    if (eventAction.empty()) return false;
    DelayCall(0, [this] {
        // Checked again, since two calls of DoEvent() in one frame can leave two callbacks for a
        // single entry.
        if (eventAction.empty()) return;
        const StartEvent next = eventAction.front();
        eventAction.pop_front();
        (this->*next)();
    });
    return true;
}

void GameMgr::CheckOffLine() {
    GameDataMgr& data = GameDataMgr::Instance();
    const PlayerData& player = *data.playerData;
    const DateTime now = Time::Now();
    // The later time counts, so no stretch is offered twice: last seen at 10:00 and offered up to
    // 10:30, the player has 5 minutes at 10:35.
    const double minutes = (now - std::max(player.lastOffTime, offlineCountedUntil)).TotalMinutes();
    const bool isOffered = offLineUI && !offLineUI->IsPaid();

    if (minutes < kShortestAbsenceMinutes || !player.guideData.isStart || isRacing) {
        // A window that is still open settles the income and moves the events on by itself.
        if (isOffered) return;
        data.SetOfflineIncome(OfflineIncome::Settled);
        DoEvent();
        return;
    }

    // An unpaid window is settled before another replaces it, because the new one covers only the
    // time since that offer.
    if (isOffered) offLineUI->PayAndVanish();
    offlineCountedUntil = now;
    data.SetOfflineIncome(OfflineIncome::Uncollected);
    const std::int64_t perMinute = data.workshopData->GetOfflineAverage();
    UIMgr& windows = UIMgr::Instance();
    offLineUI = windows.ShowUIView<Offline_UICtrl>("OfflineUI", windows.OffLineContent);
    offLineUI->RefreshUI(static_cast<float>(minutes), perMinute);
}

void GameMgr::CheckLogin() {
    const GameDataMgr& data = GameDataMgr::Instance();
    // At `kDays` the date no longer counts as signed, so the decision falls to CouldSign() and
    // NewDay().
    LoginData& login = *data.loginData;
    const bool signedToday =
        login.lastTime.Date() >= GameLaunch::NetTime().Date() && login.loginDay < LoginData::kDays;
    // NewDay() stands last because it opens a sign-in day, which must not happen when another
    // condition fails.
    if (data.Level() >= LoginData::kUnlockLevel && !signedToday && login.CouldSign() && login.NewDay()) {
        SignIn::Open();
        return;
    }
    DoEvent();
}

void GameMgr::CheckPlotReward() {
    // The closing chat waits for a tutorial or another scene to end, and for the window on screen to
    // close, whose closing runs the events on.
    if (Tutorials::IsGuiding() || GameDataMgr::Instance().gameState != GameState::MAIN) {
        // DoEvent() has already popped this event; the front keeps it ahead of CheckGuide().
        eventAction.push_front(&GameMgr::CheckPlotReward);
        DelayCall(kRetryPlotReward, [this] { DoEvent(); });
        return;
    }
    if (!UIMgr::Instance().CanDoGuide()) {
        eventAction.push_front(&GameMgr::CheckPlotReward);
        return;
    }
    if (!PlotReward::Reopen()) DoEvent();
}

void GameMgr::CheckGuide() {
    Tutorials::StartQueued();
}

void GameMgr::UnLookLogin() {
    GameDataMgr::Instance().loginData->NewDay();
}

}  // namespace game
