/*
 * Chooses where a player who is short of something goes: a place in the shop, a question first, or
 * the parts tutorial. Each jump reads the player's state from `GameDataMgr` at the moment of the
 * call.
 */
#include "game/data/GameDataMgr.h"
#include "game/data/tables/WorkshopTables.h"
#include "game/framework/dialogs/Tips_UICtrl.h"
#include "game/framework/scene/Tutorials.h"
#include "game/framework/text/LanMgr.h"
#include "game/framework/windows/PartsShortage.h"
#include "game/framework/windows/ShopWindow.h"
#include "game/framework/windows/UIMgr.h"
#include "game/workshop/records/WorkshopData.h"

namespace game {

namespace {

constexpr Seconds kShopOpening = 0.2f;

// All four conditions must hold, among them a part level still at 0 or below and an unlock
// countdown that has run out.
bool IsPartsTutorialDue() {
    const GameDataMgr& data = GameDataMgr::Instance();
    return !data.playerData->guideData.isNewParts1 && data.workshopData->partLv <= 0 &&
           data.GetUnlockCD(WORK_SPACE::PARTHOUSE) <= 0 &&
           data.Level() >= GameConfigDataBase::Require<ServiceUnlockConfig>(1).Part;
}

}  // namespace

void UIMgr::JumpShopMoneyNotEnough() {
    if (!GameDataMgr::Instance().playerData->Isplatinum()) {
        ShopWindow::OpenAtMoney(kShopOpening);
        return;
    }
    // A platinum player is asked first, and the shop opens only through this action.
    const Action openShop{this, [] { ShopWindow::Open(); }};
    Tips_UICtrl::Open()
        .Init(LanMgr::GetStr("确定"), LanMgr::GetStr("取消"), LanMgr::GetStr("前往商城购买优惠礼包"),
              openShop, "")
        .SetBgButtonEnable(false);
}

void UIMgr::JumpShopMoneyNotEnough2() {
    ShopWindow::OpenAtDiamonds(kShopOpening);
}

void UIMgr::JumpPartsNotEnough() {
    // `Offer` is reached only when the tutorial is due, and the windows close only if it answers
    // true; otherwise the player goes to the warehouse.
    if (IsPartsTutorialDue() && Tutorials::Offer(GUIDE_TYPE::NEW_PARTS_GUIDE1)) {
        CloseAllUI();
        return;
    }
    PartsShortage::TapWarehouse();
}

}  // namespace game
