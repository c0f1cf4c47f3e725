/*
 * Teaches how to skip the night in two steps, joined by the window that the first opens and the
 * second looks up. After each awaited tap the guide calls the matching action itself.
 */
#include "game/tutorial/scripts/NewNightGuide.h"

#include "engine/ui/Image.h"
#include "game/home/screen/DayNightWidget.h"
#include "game/workshop/daynight/ChangeLightUI_UICtrl.h"

namespace game {

void NewNightGuide::OnCreate() {
    GuideCtrl::OnCreate();
    Play({.type = GUIDE_TYPE::NEW_NIGHT_GUIDE, .guideId = 1100, .reportId = 11},
         WomanSay("到了夜晚，虽然来光顾的客人就比白天少很多了。但还是会有车光顾的。"),
         WomanSay("不过，有个神秘的异能人士，可以帮我们拨快时间，让黑夜变得无比短暂。"), OpenTheClock(),
         SkipTheNight());
}

Task NewNightGuide::OpenTheClock() {
    HideNPC();
    co_await Wait(kFadeTime);
    co_await Show(Home().lightImage->GetNode(), Finger::Below);
    Hide();
    DayNightWidget::OnChangeLight();
    co_await Pause();
}

Task NewNightGuide::SkipTheNight() {
    // The window closes by itself when dawn comes first.
    const Ref<ChangeLightUI_UICtrl> window = FindWindow<ChangeLightUI_UICtrl>();
    co_await Show(Need(window).changeButton->GetNode(), Finger::Below);
    Hide();
    // Checked a second time, because the window can close while the step above waits for the tap.
    Need(window).ADCallBack();
    co_await Pause();
}

}  // namespace game
