/*
 * Keeps a list of running bonuses, each with its end in game time, and switches their effects on
 * and off with it. The two events and Extend all lead to Start, which replaces the run of that
 * bonus, switches the effect on and refreshes its display. Tick takes out a run that is over and
 * has SwitchOff undo the effect. Buffs marked as running in AdData are started again on creation
 * with the seconds they have left.
 */
#include "game/home/offers/AdBonuses.h"

#include <fmt/format.h>

#include "game/data/GameDataMgr.h"
#include "game/framework/scene/GameMgr.h"
#include "game/framework/scene/SceneMgr.h"
#include "game/framework/widgets/ChangeNumber.h"
#include "game/framework/windows/Window.h"
#include "game/home/offers/AdOffer.h"
#include "game/services/ads/AdData.h"

namespace game {

namespace {

struct Look {
    std::string_view display;
    std::string_view icon;
};

Look LookOf(AdBonus bonus) {
    switch (bonus) {
        case AdBonus::TeamWork: return {"Top/AD_TimeContent/AD_Time01", "Team"};
        case AdBonus::DoubleExp: return {"Top/AD_TimeContent/AD_Time05", "DoubleExp"};
        case AdBonus::DoubleMoney: return {"Top/AD_TimeContent/AD_Time02", "DoubleMoney"};
        case AdBonus::DoubleCheckout: return {"Top/AD_TimeContent/AD_Time03", "AD_3"};
        default: return {"Top/AD_TimeContent/AD_Time04", "Convoy"};
    }
}

/// The two buffs are switched on by the window that grants them.
void SwitchOn(AdBonus bonus) {
    if (bonus == AdBonus::TeamWork) GameMgr::Instance().SetAdTeam(true);
    if (bonus == AdBonus::DoubleCheckout) GameMgr::Instance().SetAdDoubleCheckout(true);
    if (bonus == AdBonus::Convoy) GameMgr::Instance().isAdSelfDriving = true;
}

// Works on the fields of either buff by reference. The used seconds go back to 0 so that the next
// buff gets its full length, and the save keeps an ended buff from being resumed later.
void EndBuff(bool& runs, float& usedSeconds) {
    runs = false;
    usedSeconds = 0;
    if (const Ref<SceneMgr> map = GameMgr::Instance().sceneMgr) map->ADSpeedEff(false);
    GameDataMgr::Instance().SaveADData();
}

void SwitchOff(AdBonus bonus) {
    GameMgr& game = GameMgr::Instance();
    AdData& buffs = *GameDataMgr::Instance().adData;
    switch (bonus) {
        case AdBonus::TeamWork:
            game.SetAdTeam(false);
            // Sent after the bonus is off, so that listeners already find it ended.
            EventMgr::Instance().DispatchEvent(EventName::AD_TEAM_END);
            break;
        case AdBonus::DoubleCheckout: game.SetAdDoubleCheckout(false); break;
        case AdBonus::Convoy: game.isAdSelfDriving = false; break;
        case AdBonus::DoubleExp: EndBuff(buffs.hasSpeedBuff, buffs.speedBuffTimes); break;
        case AdBonus::DoubleMoney: EndBuff(buffs.hasMoneyBuff, buffs.moneyBuffTimes); break;
    }
}

}  // namespace

void AdBonuses::OnCreate() {
    UICtrl::OnCreate();
    Listen(EventName::AD_TEAM, &AdBonuses::OnAdTeam);
    Listen(EventName::AD_DOUBLECHECKOUT, &AdBonuses::OnAdDoubleCheckout);
    CheckBuffState();
}

void AdBonuses::CheckBuffState() {
    AdData& buffs = *GameDataMgr::Instance().adData;
    buffs.openSpeedBuffTime = buffs.openMoneyTime = Time::Now();
    // AdData holds the seconds used, not those left: 120 used out of 300 leaves 180.
    const auto left = [](float used) { return AdOfferRules::kBuffSeconds - Saturate<int>(used); };
    if (buffs.hasMoneyBuff) Start(AdBonus::DoubleMoney, left(buffs.moneyBuffTimes));
    if (buffs.hasSpeedBuff) Start(AdBonus::DoubleExp, left(buffs.speedBuffTimes));
}

void AdBonuses::OnAdTeam(std::optional<double> resumed) {
    // A resumed run goes straight to Start, as Extend would add the full length again and move the
    // saved end.
    if (resumed) return Start(AdBonus::TeamWork, Saturate<int>(*resumed));
    Extend(AdBonus::TeamWork, AdOfferRules::TeamWorkSeconds(),
           GameDataMgr::Instance().playerData->adTeamTime);
}

void AdBonuses::OnAdDoubleCheckout(std::optional<double> resumed) {
    if (resumed) return Start(AdBonus::DoubleCheckout, Saturate<int>(*resumed));
    Extend(AdBonus::DoubleCheckout, AdOfferRules::DoubleCheckoutSeconds(),
           GameDataMgr::Instance().playerData->adDoubleTime);
}

void AdBonuses::Extend(AdBonus bonus, int seconds, DateTime& savedEnd) {
    // Must be read before Start replaces the run. With 40 seconds left and 60 added, the total is
    // 100, the saved end lies 100 seconds from now, and the new run lasts 100.
    const int total = SaturatingAdd(SecondsLeft(bonus), seconds);
    savedEnd = Time::Now().AddSeconds(total);
    GameDataMgr::Instance().SavePlayerData();
    Start(bonus, total);
}

void AdBonuses::Start(AdBonus bonus, int seconds) {
    // Taking the old run out first leaves at most one per bonus, and adding the new one at the
    // back keeps the order that ShowNewest relies on.
    std::erase_if(runs, [&](const Run& run) { return run.bonus == bonus; });
    runs.push_back({bonus, Time::Elapsed() + seconds});
    SwitchOn(bonus);
    ShowNewest(LookOf(bonus).display);
}

int AdBonuses::SecondsLeft(AdBonus bonus) const {
    const auto run = std::ranges::find(runs, bonus, &Run::bonus);
    // Rounds to the nearest second, so 59.6 counts as 60. A bonus that does not run has 0 left, as
    // has one whose end has passed but which Tick has not yet removed.
    return run == runs.end() ? 0 : std::max(Saturate<int>(std::round(run->end - Time::Elapsed())), 0);
}

void AdBonuses::Tick() {
    // Ends one run per tick; if two are over together, the second goes on the next tick.
    const auto over = std::ranges::find_if(runs, [](const Run& run) { return run.end <= Time::Elapsed(); });
    if (over == runs.end()) return;
    const AdBonus bonus = over->bonus;
    // Erased before the refresh, so that ShowNewest no longer finds the run and can hide its
    // display. The bonus was copied above because erasing invalidates the iterator.
    runs.erase(over);
    ShowNewest(LookOf(bonus).display);
    SwitchOff(bonus);
}

void AdBonuses::ShowNewest(std::string_view display) const {
    const auto newest = std::find_if(runs.rbegin(), runs.rend(),
                                     [&](const Run& run) { return LookOf(run.bonus).display == display; });
    Node& pill = View(display);
    pill.SetActive(newest != runs.rend());
    if (newest == runs.rend()) return;

    pill.At<Image>("Image").sprite =
        GamePool::GetSprite(fmt::format("Sprite/New/Icon/{}.png", LookOf(newest->bonus).icon));
    ChangeNumber& countdown = pill.At("Text").GetOrAdd<ChangeNumber>();
    const int left = SecondsLeft(newest->bonus);
    countdown.InitToTime();
    // Counts from the seconds left down to 0 over that same number of seconds, so the display
    // falls by one a second.
    countdown.ChangeToTime(left, 0, static_cast<Seconds>(left));
}

}  // namespace game
