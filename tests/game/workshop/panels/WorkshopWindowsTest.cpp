/*
 * Opens the workshop's windows one after another in a started game, once in English and once in
 * Chinese, and takes a picture of each. Game state that a window depends on, such as a worker, a
 * running countdown or the night clock, is put in place just before that window is opened. Windows
 * are closed between pictures so that none shows through in the next one.
 */
#include "engine/tween/Tween.h"
#include "game/data/save/SavePath.h"
#include "game/support/GameTest.h"
#include "game/workshop/construction/UnlockCD_UICtrl.h"
#include "game/workshop/construction/UnlockSceneUI_UICtrl.h"
#include "game/workshop/construction/UnlockSpace_UICtrl.h"
#include "game/workshop/daynight/ChangeLightUI_UICtrl.h"
#include "game/workshop/panels/Testingwork_UICtrl.h"
#include "game/workshop/panels/WorkShop_UICtrl.h"
#include "game/workshop/records/NightTimeData.h"
#include "game/workshop/records/WorkshopData.h"

namespace game {
namespace {

using WorkshopWindowsTest = GameTest;

TEST_F(WorkshopWindowsTest, EveryWindowFitsInBothLanguages) {
    for (const char* language : {"en", "zh"}) {
        // Set before the launch, so that the game already starts in this language.
        machine.application->language = language;
        Store(SavePath::POPULARITY, "7000");  // Past the second tester and the nights.
        Store(SavePath::MONEY, "[0,0,1]");    // Opening an item learns or raises it, in each language.
        LaunchStartedGame();
        CollectOfflineIncome();
        const auto look = [this](std::string_view name) {
            Shot(name);
            Windows().CloseAllUI();
            Run(1);
        };
        // Leaves nothing open from the launch or the offline income before the first picture.
        Windows().CloseAllUI();
        Run(1);

        Data().workshopData->AddWorker(SERVICE_TYPE::WASH);
        for (const SERVICE_TYPE type : {SERVICE_TYPE::REPAIR, SERVICE_TYPE::WASH}) {
            Windows().Open<WorkShop_UICtrl>("WorkshopUI").Init(type, 0);
            Shot(fmt::format("workshop-{}", static_cast<int>(type)));
            Tap("WorkshopUI/Content/Shop/BgMain/Skill/Scroll View/Viewport/Content/1/Button");
            Shot(fmt::format("item-{}", static_cast<int>(type)));
            // Only the item window is closed here; the workshop window beneath it must stay open
            // for the tap on its Staff tab.
            Tap("ItemInfo/Content/Base/CloseButton");
            Tap("WorkshopUI/Content/Switch/Staff");
            look(fmt::format("staff-{}", static_cast<int>(type)));
        }
        Windows().Open<Testingwork_UICtrl>("TestingworkUI");
        look("test-station");
        for (const WORK_SPACE space :
             {WORK_SPACE::STOP, WORK_SPACE::PAINT, WORK_SPACE::PERFORMANCE, WORK_SPACE::GASSTATION,
              WORK_SPACE::CANTEEN, WORK_SPACE::AUTOPARTSMARKET, WORK_SPACE::USEDCARROOM,
              WORK_SPACE::OPERATIONCENTER, WORK_SPACE::PARTHOUSE}) {
            Windows().Open<UnlockSpace_UICtrl>("UnlockSpaceUI").Init(space);
            look(fmt::format("build-{}", static_cast<int>(space)));
        }
        Data().SetUnlockCD(WORK_SPACE::PAINT, 3725);
        Windows().Open<UnlockCD_UICtrl>("UnlockCDUI").Init(WORK_SPACE::PAINT, 4000);
        EXPECT_EQ(TextOf("UnlockCDUI/Content/UnlockButton/NeedMoney/NeedText"), "250");
        look("countdown");
        // Clears the countdown again, so that it is not still running while the windows below are
        // opened.
        Data().SetUnlockCD(WORK_SPACE::PAINT, 0);

        Data().nightTimeData->curTime = 1200;
        Windows().Open<ChangeLightUI_UICtrl>().Init();
        EXPECT_EQ(TextOf("ChangeLightUI/Content/BasePorgress/TimeText"), "10:00");
        look("skip-night");

        auto& expansion = Windows().Open<UnlockSceneUI_UICtrl>();
        Run(1.9f);
        EXPECT_NEAR(expansion.btnTrans->LocalScale().x, 1, 1e-4) << "its pulse is over";
        look("expansion");
    }
}

}  // namespace
}  // namespace game
