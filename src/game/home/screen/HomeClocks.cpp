/*
 * Counts play time second by second and shows how long the treasure hunt still cools down. Tick
 * feeds two separate counters, and each full second triggers its own update. The cooldown is
 * worked out afresh from the saved end time, so it does not depend on the counter's accuracy.
 * Parts run apart from Tick, on a timer registered in OnCreate.
 */
#include "game/home/screen/HomeClocks.h"

#include <fmt/format.h>

#include "game/business/operations/PartsWarehouse.h"
#include "game/data/GameDataMgr.h"
#include "game/framework/launch/GameLaunch.h"
#include "game/framework/time/TimerManager.h"
#include "game/framework/windows/Window.h"
#include "game/home/rating/EvaluationUI_UICtrl.h"

namespace game {

namespace {

constexpr Seconds kPartsPeriod = 60;
// At one a minute this many deliveries last about 69 days of running, far beyond a normal session.
constexpr int kPartsDeliveries = 100000;

TimeSpan HuntCooldown() {
    return GameDataMgr::Instance().playerData->huntTime - Time::Now();
}

// Drops larger units: 1:02:03 becomes "02:03". WriteGameTime puts days and hours in front itself.
std::string MinutesAndSeconds(TimeSpan span) {
    return fmt::format("{:02}:{:02}", span.Minutes(), span.Seconds());
}

/// Adds the frame's time, and starts again when a second is full.
bool SecondHasPassed(Seconds& counted) {
    counted += Time::Delta();
    if (counted < 1) return false;
    counted = 0;
    return true;
}

}  // namespace

HomeClocks::HomeClocks(Node& topBar) : gameTimeText(topBar.At<Text>("Content/GameTime/Text")) {}

void HomeClocks::OnCreate() {
    UICtrl::OnCreate();
    Bind(diamondTimeText, "Down/Store_Flop/Text");
    Listen(EventName::GET_HUNT_REWARDS, &HomeClocks::CheckHuntTime);
    WriteGameTime();
    TimerManager::Instance().AddTimer(
        "partsTimer", Timer(kPartsPeriod, {this, PartsWarehouse::DeliverParts}, kPartsDeliveries));
}

void HomeClocks::Tick() {
    // The counter is not fed while no cooldown runs, because the flag is tested first.
    if (isDiamondTime && SecondHasPassed(diamondTime)) UpdateHuntTime();
    if (GameDataMgr::Instance().playerData->guideData.isStart && SecondHasPassed(timeCount)) OnSecondPlayed();
}

void HomeClocks::OnSecondPlayed() const {
    ++GameDataMgr::Instance().playerData->gameTimeNum;
    EvaluationUI_UICtrl::OpenIfDue();
    if (isShowTime && GameLaunch::Instance().isDebug) WriteGameTime();
}

void HomeClocks::ShowGameTime(bool shown) {
    isShowTime = shown;
    gameTimeText->GetNode().Parent()->SetActive(shown);
}

void HomeClocks::WriteGameTime() const {
    // For example, 93784 seconds are written as "01:02:03:04".
    const TimeSpan played = TimeSpan::FromSeconds(GameDataMgr::Instance().playerData->gameTimeNum);
    gameTimeText->text =
        fmt::format("{:02}:{:02}:{}", played.Days(), played.Hours(), MinutesAndSeconds(played));
}

// Starts or stops the countdown when the screen begins and when hunt rewards are collected;
// UpdateHuntTime carries it on from there.
void HomeClocks::CheckHuntTime() {
    const TimeSpan left = HuntCooldown();
    isDiamondTime = left.TotalSeconds() > 0;
    diamondTimeText->GetNode().SetActive(isDiamondTime);
    if (isDiamondTime) diamondTimeText->text = MinutesAndSeconds(left);
}

void HomeClocks::UpdateHuntTime() {
    const TimeSpan left = HuntCooldown();
    // "00:00" shows for the whole of the second that follows the end.
    isDiamondTime = left.TotalSeconds() > -1;
    diamondTimeText->GetNode().SetActive(isDiamondTime);
    diamondTimeText->text = MinutesAndSeconds(left);
}

}  // namespace game
