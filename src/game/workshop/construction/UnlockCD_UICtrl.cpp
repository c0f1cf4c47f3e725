/*
 * Shows a running construction and sells its instant end. `Tick` reads the seconds left from
 * `GameDataMgr` and redraws only when they changed; the bubble `UnlockCD` does the counting. When
 * none are left the window closes itself, whoever finished the construction. The home buttons are
 * hidden from `OnCreate` until `Close`.
 */
#include "game/workshop/construction/UnlockCD_UICtrl.h"

#include "game/data/GameDataMgr.h"
#include "game/framework/buying/RefusalAnswers.h"
#include "game/framework/core/GameUtils.h"
#include "game/framework/windows/Window.h"
#include "game/services/analytics/AnalyticsEvent.h"
#include "game/workshop/construction/BuildOffer.h"
#include "game/workshop/construction/Construction.h"
#include "game/workshop/panels/PanelSupport.h"

namespace game {

namespace {

constexpr Vec2 kFullBar{312, 26};

void ReportSkip(WORK_SPACE space, int price, std::int64_t diamondsBefore) {
    const std::string amount = std::to_string(price);
    const std::string before = std::to_string(diamondsBefore);
    // `diamondsBefore` has to be the balance before the payment: 50 with a price of 20 reports 30
    // afterwards.
    const std::string after = std::to_string(diamondsBefore - price);
    AnalyticsEvent::diamond_flow("speed", "2", amount, before, after);
    AnalyticsEvent::item("Item_2", "speed", "2", amount, before, after);
    AnalyticsEvent::facility_build_speed_up(boost::describe::enum_to_string(space, ""), price,
                                            BuildOffer::SecondsSkipped(price));
}

}  // namespace

void UnlockCD_UICtrl::OnCreate() {
    UICtrl::OnCreate();
    AddButtonListener(View("BG").GetOrAdd<Button>(), [this] {
        SoundMgr::PlaySound(Sound::Button);
        Close();
    });
    AddButtonListener("Content/CloseButton", &UnlockCD_UICtrl::Close);
    AddButtonListener("Content/UnlockButton", &UnlockCD_UICtrl::OnQuickBtn);
    SoundMgr::PlaySound(Sound::Button);
    ShowHomeButtons(false);
}

void UnlockCD_UICtrl::Init(WORK_SPACE space, int sec) {
    workSpace = space;
    NeedSec = sec;
    ShowTime(GameDataMgr::Instance().GetUnlockCD(space));
}

void UnlockCD_UICtrl::Tick() {
    if (IsClosing()) return;
    const int left = GameDataMgr::Instance().GetUnlockCD(workSpace);
    if (left != secLast) ShowTime(left);
    if (left <= 0) Close();
}

void UnlockCD_UICtrl::ShowTime(int left) {
    // The raw value is kept before the clamp, so a record below 0 does not look changed on the
    // next `Tick`.
    secLast = left;
    left = std::max(left, 0);
    // With `NeedSec` 600 and 150 left, 0.75 is done and the bar is 234 wide out of 312. The lower
    // bound of 1 keeps a length of 0 from dividing by zero.
    const float done = static_cast<float>(NeedSec - left) / static_cast<float>(std::max(NeedSec, 1));
    View("Content/ProgressBg/Progress").SetSizeDelta({kFullBar.x * std::clamp(done, 0.0f, 1.0f), kFullBar.y});
    SetText("Content/ProgressBg/Text", GameUtils::GetHMSTime(static_cast<Seconds>(left)));
    SetText("Content/UnlockButton/NeedMoney/NeedText", std::to_string(BuildOffer::SkipPrice(left)));
}

void UnlockCD_UICtrl::OnQuickBtn() {
    GameDataMgr& data = GameDataMgr::Instance();
    const int left = data.GetUnlockCD(workSpace);
    // The price is worked out anew at the press, and the balance is read before `Take` charges it,
    // since the report needs the old one.
    const int price = BuildOffer::SkipPrice(left);
    const std::int64_t before = data.Diamond();
    const Terms skip{.isOpen = left > 0, .prices = {Price::Diamonds(price)}};
    const auto why = Take(skip, [&] {
        ReportSkip(workSpace, price, before);
        Construction::DoUnLock(workSpace);
    });
    // The construction ended before the press, so there is nothing left to sell.
    if (why == Refusal::NotOpenYet) return Close();
    if (why) return ShowRefusal(*why);

    Close();
}

void UnlockCD_UICtrl::Close() {
    // A second call must not bring the home buttons back again.
    if (IsClosing()) return;
    UICtrl::Close();
    ShowHomeButtons(true);
}

}  // namespace game
