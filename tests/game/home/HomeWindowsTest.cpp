/*
 * Walks through the windows that can be opened from the home screen, in English and then in
 * Chinese, and takes a picture of each. Every round prepares a save, launches the game anew, deals
 * with the windows that come up by themselves, and then opens the others one after another. The
 * windows share one screen, so each has to be closed before the next is shown.
 */
#include "game/data/save/SavePath.h"
#include "game/home/cheats/InputUI_UICtrl.h"
#include "game/home/levels/InfoLevelNow_UICtrl.h"
#include "game/home/levels/InfoLevelUp_UICtrl.h"
#include "game/home/map/Map_UICtrl.h"
#include "game/home/offers/AD_BuffUI_UICtrl.h"
#include "game/home/offers/AD_Popup_UICtrl.h"
#include "game/home/rating/EvaluationUI_UICtrl.h"
#include "game/home/screen/HomeUI_UICtrl.h"
#include "game/home/secondshop/Shop_UICtrl_.h"
#include "game/home/shop/Shop_UICtrl.h"
#include "game/home/upgrades/DiamondShop_UICtrl.h"
#include "game/missions/handbook/HandbookInfo_UICtrl.h"
#include "game/missions/handbook/HandbookUnLookInfo_UICtrl.h"
#include "game/support/GameTest.h"

namespace game {
namespace {

using HomeWindowsTest = GameTest;

TEST_F(HomeWindowsTest, EveryWindowFitsInBothLanguages) {
    for (const char* language : {"en", "zh"}) {
        // Set before the launch, so that the new game starts in this language.
        machine.application->language = language;
        Store(SavePath::POPULARITY, "3000");
        // A card already held makes the payout window come up after the start, and the shop show
        // its cards as owned.
        Store(SavePath::SHOP_DATA, R"({"isVipState": true, "vipType": 2, "getRewordTimeCount": 1,
            "buyVipTime": "2026-03-01T10:00:00"})");
        LaunchStartedGame();
        CollectOfflineIncome();
        // The sign-in window may or may not appear, so it is closed only if it does; the payout is
        // required.
        if (RunUntilShown("TaskRewardUI", 1)) Tap("TaskRewardUI/Content/CloseButton");
        ASSERT_TRUE(RunUntilShown("VipRewordUI"));
        Shot("payout");
        Tap("VipRewordUI/Content/CloseButton");
        ASSERT_TRUE(RunUntilGone("VipRewordUI"));
        Windows().CloseAllUI();
        EventMgr::Instance().DispatchEvent(EventName::AD_TEAM);
        EventMgr::Instance().DispatchEvent(EventName::AD_DOUBLECHECKOUT);
        Windows().homeUI->OnSelfDriving(true);
        // Just over a minute lets the buttons that come every minute join the running bonuses in
        // the picture.
        Run(62);
        Windows().CloseAllUI();
        Shot("home");
        // Takes the picture, closes the windows and waits, so the next one opens over a plain home
        // screen. A bare Shot leaves the window open for its next tab.
        const auto look = [this](std::string_view name) {
            Shot(name);
            Windows().CloseAllUI();
            Run(2);
        };
        Shop_UICtrl::Open();
        Shot("shop-gift");
        Shop_UICtrl::Open().ClickMoney(false);
        Shot("shop-money");
        Shop_UICtrl::Open().ClickVip(false);
        Shot("shop-cards");
        Tap("VIP/Content/Card[1]/buyBtn");
        // Buying while a card is held brings up this message, which has to be answered before the
        // shop can be pictured.
        Tap("HandbookUnLookInfoUI/Content/OkButton");
        ASSERT_TRUE(RunUntilGone("HandbookUnLookInfoUI"));
        look("shop-held");
        for (const AdOffer offer :
             {AdOffer::Investor, AdOffer::TeamWork, AdOffer::DoubleCheckout, AdOffer::Convoy}) {
            AD_Popup_UICtrl::Open(offer);
            look("offer-" + std::to_string(static_cast<int>(offer)));
        }
        Windows()
            .ShowUIViewNew<AD_BuffUI_UICtrl>("AD_BuffUI")
            .Init(AdBuffType::DoubleMoney, 20, {}, {kNoOwner, [] {}});
        look("buff");
        Windows().Open<InfoLevelUp_UICtrl>().Init();
        look("level-up");
        Windows().Open<InfoLevelNow_UICtrl>();
        look("level");
        EvaluationUI_UICtrl::Open();
        look("rating");
        Map_UICtrl::Open();
        look("map");
        InputUI_UICtrl::Open();
        look("console");
        DiamondShop_UICtrl::Open();
        look("upgrades");
        for (int tab = 0; tab < 4; ++tab) {
            Shop_UICtrl_::Open().OnSelectTab(tab);
            Shot("second-shop-" + std::to_string(tab));
        }
        // The last tab goes through look, which also closes the shop.
        Shop_UICtrl_::Open().OnSelectTab(4);
        look("second-shop-4");
        HandbookUnLookInfo_UICtrl::Open(14);
        look("car-obtained");
        HandbookInfo_UICtrl::Open(HANDBOOK_TYPE::CAR, 14);
        look("car-details");
        // The flying icon is caught after one second, while nothing covers the home screen.
        Windows().homeUI->ShowUnlockIconAnim(HomeUI_UICtrl::UNLOCK_ICON_TYPE::DIAMOND, {});
        Run(1);
        Shot("fly");
    }
}

}  // namespace
}  // namespace game
