/*
 * Shows how full the warehouse is on a pooled UI label over the gate, and opens the warehouse
 * window on a tap. The label is taken in OnCreate, follows the ParkingPos node in LateTick, and
 * goes back to the pool in OnDispose. REFRESH_WAREHOUSEITEM, which the market sends after a sale,
 * writes its text anew.
 */
#include "game/usedcar/building/Waerhouse_OnClick.h"

#include <fmt/format.h>

#include "engine/ui/Text.h"
#include "game/data/GameDataMgr.h"
#include "game/framework/events/EventMgr.h"
#include "game/framework/pool/GamePool.h"
#include "game/framework/sound/SoundMgr.h"
#include "game/framework/text/LanMgr.h"
#include "game/framework/widgets/Placement.h"
#include "game/framework/windows/UIMgr.h"
#include "game/usedcar/market/AutomarketData.h"
#include "game/usedcar/market/RecycleWareHouseUI_UICtrl.h"

namespace game {

std::string Waerhouse_OnClick::CapacityText() {
    const AutomarketData& market = *GameDataMgr::Instance().automarketData;
    // With 3 cars and 5 entries in recycleCarUnlockPos, the translated word is followed by ":3/5".
    return LanMgr::GetStr("仓库容量") +
           fmt::format(":{}/{}", market.recycleCarDatas.size(), market.recycleCarUnlockPos.size());
}

void Waerhouse_OnClick::OnCreate() {
    capacityTrans = GamePool::Instance().GetUIItem("WarehouseCapacity");
    parkingTrans = GetNode().Find("ParkingPos");
    capacityText = capacityTrans->At<Text>("Text");
    ShowCapacity();
    // Added after capacityText is set, since ShowCapacity writes to it without a check.
    EventMgr::Instance().AddListener(EventName::REFRESH_WAREHOUSEITEM, this,
                                     &Waerhouse_OnClick::ShowCapacity);
}

void Waerhouse_OnClick::OnDispose() {
    if (capacityTrans) GamePool::Instance().RecoveryUIItemObj(capacityTrans, true);
}

void Waerhouse_OnClick::OnEnable() {
    // The label is a separate UI item, so it has to be switched along with this component by hand.
    // The check covers a call made before OnCreate has fetched it.
    if (capacityTrans) capacityTrans->SetActive(true);
}

void Waerhouse_OnClick::OnDisable() {
    if (capacityTrans) capacityTrans->SetActive(false);
}

void Waerhouse_OnClick::LateTick() {
    if (capacityTrans && parkingTrans) pin.Follow(*parkingTrans, *capacityTrans);
}

void Waerhouse_OnClick::ShowCapacity() {
    capacityText->text = CapacityText();
}

void Waerhouse_OnClick::OnClick() {
    UIMgr::Instance().Open<RecycleWareHouseUI_UICtrl>("RecycleWareHouseUI");
    SoundMgr::PlaySound(Sound::Button);
}

}  // namespace game
