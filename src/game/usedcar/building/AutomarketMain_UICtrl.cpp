/*
 * Runs the used-car market's menu. Opening it moves the camera to the market, and each button
 * leads on to a window or closes the menu. Whichever button is used, Close brings the home
 * screen's normal UI back. Only the close button looks at selledCars, which this class reads but
 * doesn't fill, and it announces those cars through the callback given to CloseThen.
 */
#include "game/usedcar/building/AutomarketMain_UICtrl.h"

#include "game/framework/camera/CameraCtrl.h"
#include "game/framework/scene/GameMgr.h"
#include "game/framework/windows/HomeScreen.h"
#include "game/framework/windows/Window.h"
#include "game/usedcar/market/AutomarketBuy_UICtrl.h"
#include "game/usedcar/market/RecycleWareHouseUI_UICtrl.h"
#include "game/workshop/places/WorkSpaceMgr.h"

namespace game {

namespace {

constexpr Seconds kCameraSmoothTime = 0.15f;

}  // namespace

void AutomarketMain_UICtrl::OnCreate() {
    UICtrl::OnCreate();
    AddButtonListener("Content/CloseButton", &AutomarketMain_UICtrl::M_Close);
    AddButtonListener("Content/Scroll View/Viewport/Content/Buy", &AutomarketMain_UICtrl::OnBuy);
    AddButtonListener("Content/Scroll View/Viewport/Content/Sell", &AutomarketMain_UICtrl::OnSell);
    AddButtonListener("Content/Scroll View/Viewport/Content/Record", &AutomarketMain_UICtrl::OnRecord);
    if (const Ref<Node> pos = WorkSpaceMgr::Instance().GetWorkSpace("UsedCarMarket/Pos")) {
        GameMgr::Instance().cameraCtrl->MoveToBySmoothDamp(pos->Position(), {}, kCameraSmoothTime);
    }
}

void AutomarketMain_UICtrl::M_Close() {
    if (!selledCars.empty()) {
        // The callback holds its own copy of the list, so what it sends doesn't depend on the
        // member at the time it runs.
        CloseThen({this, [cars = selledCars] {
                       EventMgr::Instance().DispatchEvent(EventName::SELLED_CARS, cars);
                   }});
        return;
    }
    Close();
}

void AutomarketMain_UICtrl::Close() {
    // A second call while the window is closing ends here, so the sound and the home screen's
    // return come once per closing.
    if (IsClosing()) return;
    UICtrl::Close();
    SoundMgr::PlaySound(Sound::Button);
    HomeScreen::ShowNomalUI();
}

void AutomarketMain_UICtrl::OnBuy() {
    UIMgr::Instance().ShowUIViewNew<AutomarketBuy_UICtrl>("AutomarketUI");
    Close();
}

void AutomarketMain_UICtrl::OnSell() {
    // TODO(usedcar): open "AutomarketUI" with the sale window
    Close();
}

void AutomarketMain_UICtrl::OnRecord() {
    UIMgr::Instance().Open<RecycleWareHouseUI_UICtrl>("RecycleWareHouseUI");
    Close();
}

}  // namespace game
