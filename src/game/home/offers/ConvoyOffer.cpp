/*
 * Runs the convoy button as a small state machine: Waiting, Shown, Warning, and back to Waiting if
 * nobody taps. A tap moves it to Asking and opens the popup, whose answer comes back through
 * OnSelfDriving. Acceptance extends the convoy bonus and opens the two matching offers; either
 * answer starts a new wait.
 */
#include "game/home/offers/ConvoyOffer.h"

#include "engine/core/Random.h"
#include "engine/ui/UiTweens.h"
#include "game/data/GameDataMgr.h"
#include "game/framework/scene/GameMgr.h"
#include "game/framework/windows/Window.h"
#include "game/home/offers/AD_Popup_UICtrl.h"
#include "game/home/offers/AdBonuses.h"
#include "game/home/offers/AdOffers.h"

namespace game {

namespace {

constexpr std::uint64_t kPopularityNeeded = 55;
constexpr int kShortestFirstWait = 7;
constexpr int kLongestFirstWait = 14;
constexpr Seconds kShortestWait = 15;
constexpr Seconds kLongestWait = 20;
constexpr Seconds kShown = 15;
constexpr Seconds kWarning = 10;  ///< The last part of the showing.
constexpr Seconds kSlide = 0.25f;

constexpr Color kGreen = Color::Hex(0x41C36B);
constexpr Color kYellow = Color::Hex(0xFFC531);
constexpr Color kRed = Color::Hex(0xF2584A);

}  // namespace

ConvoyOffer::ConvoyOffer(AdBonuses& bonuses, AdOffers& offers) : bonuses(bonuses), offers(offers) {}

void ConvoyOffer::OnCreate() {
    UICtrl::OnCreate();
    Bind(adSelfDrivingAnim, "LeftBottom/Motorcade");
    Bind(selfDrivingBtnBar, "LeftBottom/Motorcade/Group/Loading/Bar");
    AddButtonListener("LeftBottom/Motorcade/Group/BG", &ConvoyOffer::OnSelfDrivingBtn);
    // The integer range leaves out its upper bound, so the extra 1 makes 14 possible: the first
    // wait is 7 to 14 whole seconds.
    timeLeft = static_cast<Seconds>(Random::Range(kShortestFirstWait, kLongestFirstWait + 1));
}

void ConvoyOffer::CheckSelfDrivingAD() {
    // The countdown stands still in these cases and later goes on from where it stopped.
    if (state == State::Asking || GameDataMgr::Instance().Popularity() < kPopularityNeeded ||
        GameMgr::Instance().isAdSelfDriving) {
        return;
    }
    timeLeft -= Time::Delta();
    if (state == State::Waiting) {
        if (timeLeft <= 0) Show();
        return;
    }
    // The bar empties with the time: 6 of 15 seconds left fill it to 0.4.
    selfDrivingBtnBar->fillAmount = std::max(timeLeft / kShown, 0.0f);
    if (timeLeft <= 0) {
        WaitAgain();
    } else if (state == State::Shown && timeLeft <= kWarning) {
        Enter(State::Warning, "Motorcade_Warning");
        TintBar(kRed, kWarning);
    }
}

void ConvoyOffer::Show() {
    Enter(State::Shown, "Motorcade_ON");
    timeLeft = kShown;
    selfDrivingBtnBar->fillAmount = 1;
    selfDrivingBtnBar->color = kGreen;
    // The yellow is reached after 15 - 10 = 5 seconds, just as the warning begins its own tint to
    // red.
    TintBar(kYellow, kShown - kWarning);
}

void ConvoyOffer::Enter(State next, std::string_view clip) {
    state = next;
    adSelfDrivingAnim->CrossFade(clip, kSlide);
}

void ConvoyOffer::WaitAgain() {
    Enter(State::Waiting, "Motorcade_OFF");
    timeLeft = Random::Range(kShortestWait, kLongestWait);
}

void ConvoyOffer::TintBar(Color color, Seconds length) {
    // The previous tint has to stop, or two tweens could drive the same colour.
    tint.Kill();
    tint = TweenColor(*selfDrivingBtnBar, color, length);
}

void ConvoyOffer::OnSelfDrivingBtn() {
    // A further tap while the button slides away must not open a second popup.
    if (state == State::Asking) return;
    Enter(State::Asking, "Motorcade_OFF");
    AD_Popup_UICtrl::Open(AdOffer::Convoy);
}

void ConvoyOffer::OnSelfDriving(bool started) {
    if (started) {
        bonuses->Extend(AdBonus::Convoy, GameDataMgr::AdSelfDrivingTimeNum,
                        GameDataMgr::Instance().playerData->adSelfdrivingTime);
        offers->ShowConvoyOffers();
    }
    // Leaves Asking, without which the countdown would stay stopped. After an acceptance the new
    // wait begins to run down only when the convoy is over.
    WaitAgain();
}

}  // namespace game
