/*
 * Opens the test station's panel with a card for each available tester and shows their average
 * time per car. The number of testers is settled once at creation, and the cards, the average and
 * the locked slot follow from it. The cards call back to clear the pointing finger on a press and
 * to renew the average after a purchase.
 */
#include "game/workshop/panels/Testingwork_UICtrl.h"

#include "game/framework/windows/Window.h"
#include "game/workshop/panels/PanelSupport.h"
#include "game/workshop/panels/TesterCard.h"
#include "game/workshop/places/CarStopCtrl.h"
#include "game/workshop/places/WorkSpaceMgr.h"

namespace game {

void Testingwork_UICtrl::OnCreate() {
    UICtrl::OnCreate();
    // Either reason is enough: the player's level, or a stop that already has two workers.
    const bool hasSecond = GameDataMgr::Instance().Level() >= GameDataMgr::levelTwoTester ||
                           WorkSpaceMgr::Instance().carStopCtrl->HasTwoWorker();
    workerCount = hasSecond ? 2 : 1;
    View("Content/Lvup/Item2").SetActive(hasSecond);
    View("Content/Lvup/Item2_Locked").SetActive(!hasSecond);
    for (int tester = 0; tester < workerCount; ++tester) AddCard(tester);
    TimeAverage();
    PointAt(PanelGuide::Instance().tester);

    AddButtonListener(View("BG").GetOrAdd<Button>(), &Testingwork_UICtrl::Close);
    AddButtonListener("Content/BgTittle/Close", &Testingwork_UICtrl::Close);
    SlidePanelIn(View("Content"));
    ShowHomeButtons(false);
    SoundMgr::PlaySound(Sound::Button);
}

void Testingwork_UICtrl::AddCard(int tester) {
    // Testers count from 0 and slots from 1, so tester 0 gets `Item1`.
    auto& card = View(fmt::format("Content/Lvup/Item{}", tester + 1)).Add<TesterCard>(tester);
    card.onPressed = {this, [this] { PointAt(PanelGuide::kNone); }};
    card.onBought = {this, &Testingwork_UICtrl::TimeAverage};
}

void Testingwork_UICtrl::TimeAverage() {
    Seconds sum = 0;
    // Times of 4 and 3 seconds show as 3.50. `workerCount` is at least 1, so it must be set before
    // this runs, and the division then holds.
    for (int tester = 0; tester < workerCount; ++tester) sum += TesterUpgrade(tester).TestTime();
    SetText("Content/Icon/CurrentProfit/Text",
            fmt::format("{:.2f}{}", sum / static_cast<float>(workerCount), LanMgr::GetStr("秒/车")));
}

void Testingwork_UICtrl::PointAt(int tester) {
    // Any value other than 0 or 1, such as `kNone`, hides both fingers.
    View("Content/Lvup/Finger1").SetActive(tester == 0);
    View("Content/Lvup/Finger2").SetActive(tester == 1);
}

void Testingwork_UICtrl::Close() {
    // The background and the close button both lead here, and a second tap during the closing must
    // not replay the sound and the slide.
    if (IsClosing()) return;
    // The request is used up with this panel. Left in place, it would make the next opening point
    // at the same tester.
    PanelGuide::Instance().tester = PanelGuide::kNone;
    UICtrl::Close();
    PutPanelAway(View("Content"));
}

}  // namespace game
