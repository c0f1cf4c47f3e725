/*
 * Works out the income of an absence, shows it and settles it by one of two ways: `Collect`, after
 * a button or a finished video, or `PayAndVanish`, when the window goes without an answer. Both
 * share `isClose`, so whichever comes first pays and the other does nothing. `RefreshUI` must run
 * before either, since it sets the amount.
 */
#include "game/framework/dialogs/Offline_UICtrl.h"

#include "engine/ui/Slider.h"
#include "game/data/GameDataMgr.h"
#include "game/framework/core/GameUtility.h"
#include "game/framework/launch/Ads.h"
#include "game/framework/rewards/Rewards.h"
#include "game/framework/text/Figures.h"
#include "game/framework/windows/Window.h"
#include "game/services/ads/AdPlacements.h"

namespace game {

namespace {

constexpr float kMostMinutes = 120;
constexpr float kRayDegreesPerSecond = 15;

}  // namespace

void Offline_UICtrl::OnCreate() {
    UICtrl::OnCreate();
    Bind(rotationImage, "Content/bg/light");
    AddButtonListener("Content/GetButton", &Offline_UICtrl::OnGet);
    AddButtonListener("Content/AdButton", &Offline_UICtrl::ADGet);
    if (LanMgr::Language() == LanType::EN) GameUtility::SetTextUpperLeft(View<Text>("Content/bg/DescText"));
}

void Offline_UICtrl::OnDispose() {
    PayAndVanish();  // Unsettled income would hold back every later save.
    UICtrl::OnDispose();
}

// The money uses the exact minutes, while the texts and the slider use whole ones: 90.5 minutes at
// 40 pay 3620, but show 90 and a slider at 0.75.
void Offline_UICtrl::RefreshUI(float minutesAway, std::int64_t incomePerMinute) {
    const float minutes = std::min(minutesAway, kMostMinutes);
    moneyNum = Saturate(static_cast<float>(incomePerMinute) * minutes);

    const int whole = static_cast<int>(minutes);
    SetText("Content/Reward/Text", GameUtils::NumToStr(moneyNum));
    SetText("Content/bg/Text",
            LanMgr::GetStr("在您离开的这{0}分钟里，修理厂正常运行并赚取了这些钞票", whole));
    SetText("Content/bg/progressBg/OnlineTimeText", Figures::HoursAndMinutes(whole));
    View<Slider>("Content/bg/progressBg/TimeSlider").SetValue(static_cast<float>(whole) / kMostMinutes);
}

void Offline_UICtrl::Tick() {
    rotationImage->Rotate({0, 0, kRayDegreesPerSecond * Time::Delta()});
}

void Offline_UICtrl::ADGet() {
    // Once the income is settled, no video should start for it.
    if (isClose) return;
    Ads::ShowAD(AdPlacement::kOfflineIncome, {this, [this] { Collect(SaturatingAdd(moneyNum, moneyNum)); }});
}

void Offline_UICtrl::Collect(std::int64_t amount) {
    // Set before anything is paid, so a second tap, a late video or the `OnDispose` that follows
    // closing cannot pay again.
    if (std::exchange(isClose, true)) return;
    UIMgr::Instance().AwardAnim(AWARD_TYPE::MONEY, amount, GetNode().Position());
    GameDataMgr::Instance().SetOfflineIncome(OfflineIncome::Settled);
    Close();
}

void Offline_UICtrl::PayAndVanish() {
    if (std::exchange(isClose, true)) return;
    // Granted directly, without the award animation, as the window is about to disappear.
    Rewards::Grant(AWARD_TYPE::MONEY, moneyNum);
    GameDataMgr::Instance().SetOfflineIncome(OfflineIncome::Settled);
    GetNode().Destroy();
}

}  // namespace game
