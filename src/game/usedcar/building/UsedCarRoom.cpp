/*
 * Keeps the market on the map in step with the sale slots of the market record. OnBegin shows the
 * build sign or the built market, and half a second later the cars of the full slots are put on
 * their cases. After that, events drive it: a car put away raises its case, a sale lowers the case
 * and sends the car off, and buyers' chats show or hide bubbles. Tick runs the record's chat
 * update, and LateTick keeps the bubbles in place. Slots, cases, cars and bubbles share one index
 * from 0, while the node names count from 1.
 */
#include "game/usedcar/building/UsedCarRoom.h"

#include <fmt/format.h>

#include "engine/physics/BoxCollider.h"
#include "engine/tween/Tween.h"
#include "game/data/GameDataMgr.h"
#include "game/data/tables/CarTables.h"
#include "game/framework/camera/CameraCtrl.h"
#include "game/framework/events/EventMgr.h"
#include "game/framework/pool/GamePool.h"
#include "game/framework/scene/GameMgr.h"
#include "game/framework/scene/SceneMgr.h"
#include "game/framework/scene/Tutorials.h"
#include "game/framework/sound/SoundMgr.h"
#include "game/framework/widgets/Placement.h"
#include "game/usedcar/building/UsedCarCtrl.h"
#include "game/usedcar/building/UsedCarRoom_OnClick.h"
#include "game/usedcar/building/UsedcarMarketTriggers.h"
#include "game/usedcar/building/Waerhouse_OnClick.h"
#include "game/usedcar/market/AutomarketData.h"
#include "game/usedcar/market/CatalogueCar.h"
#include "game/usedcar/market/PutAwayData.h"
#include "game/workshop/construction/AddBuild_OnClick.h"

namespace game {

namespace {

constexpr Seconds kFillDelay = 0.5f;
constexpr Seconds kShowCaseTime = 0.5f;
constexpr Seconds kCameraTime = 0.5f;
constexpr Seconds kCelebrationTime = 2;
constexpr Vec3 kFacingRoad{0, 180, 0};

using STATE = UsedCarItemData::STATE;

AutomarketData& Market() {
    return *GameDataMgr::Instance().automarketData;
}

GuideData& Guide() {
    return GameDataMgr::Instance().playerData->guideData;
}

// Lets callers pass the result of a Find straight in: a node that isn't there is skipped.
void SetActive(const Ref<Node>& node, bool active) {
    if (node) node->SetActive(active);
}

}  // namespace

void UsedCarRoom::OnCreate() {
    Node& room = GetNode();
    sceneTrans = GameMgr::Instance().sceneMgr->GetScene("Scenes/Building/AutoMarketCarRoom");
    addBuildGo = room.Find("Add_Build");
    for (int i = 0; i < kShowCases; ++i) {
        chatPos[i] = room.Find(fmt::format("CarShow/CarShow_{}/ChatPos", i + 1));
        // Without the building's scene node the cases stay null, which is why PlaceCar and the
        // functions that move a case test for it.
        if (sceneTrans) {
            sceneShowCases[i] = sceneTrans->Find(fmt::format("Unlock/ShowCase_{}/UnLock/ShowCase", i + 1));
        }
    }
    if (const Ref<Node> door = room.Find("DoorTrigger1")) door->GetOrAdd<UsedcarMarket_Door_1_Trigger>();
    if (const Ref<Node> door = room.Find("DoorTrigger2")) door->GetOrAdd<UsedcarMarket_Door_2_Trigger>();
    if (const Ref<Node> gate = room.Find("GateTrigger")) gate->GetOrAdd<UsedcarMarket_InTigger>();

    EventMgr& events = EventMgr::Instance();
    events.AddListener(EventName::ADD_SELL_CHAT, this, &UsedCarRoom::OnAddSellChat);
    events.AddListener(EventName::PUTAWAYCAR, this, &UsedCarRoom::OnPutawayCar);
    events.AddListener(EventName::SUCC_SELL, this, &UsedCarRoom::OnSuccSell);
    events.AddListener(EventName::FAIL_SELL, this, &UsedCarRoom::UpdateChate);
    events.AddListener(EventName::UNLOCK_USDCARMARKET_CARSHOW, this, &UsedCarRoom::OnUnlockCarshow);
}

void UsedCarRoom::OnBegin() {
    isUnlock = Guide().isUnlockUsedCarRoom;
    if (isUnlock) {
        Unlock();
    } else {
        SetActive(addBuildGo, true);
        if (addBuildGo) addBuildGo->GetOrAdd<AddBuild_OnClick>().Init(WORK_SPACE::USEDCARROOM);
        SetIsUnlock(false);
    }
    // In a built market SetIsUnlock has lowered all the cases by now, so ShowCarsOnSale raises
    // only those that get a car.
    DelayCall(kFillDelay, [this] { ShowCarsOnSale(); });
}

void UsedCarRoom::Unlock() {
    SpecialBuildBase::Unlock();
    SetIsUnlock(true);
}

void UsedCarRoom::OnUnlock() {
    // Tick reads this same flag, so the buyer timer starts to run from here.
    Guide().isUnlockUsedCarRoom = true;
    GameDataMgr::Instance().SavePlayerData();
    SpecialBuildBase::OnUnlock();
}

void UsedCarRoom::SetIsUnlock(bool built) {
    Node& room = GetNode();
    for (const std::string_view child : {"CarShow", "Warehouse", "OnClick"})
        SetActive(room.Find(child), built);
    if (sceneTrans) {
        SetActive(sceneTrans->Find("Lock"), !built);
        SetActive(sceneTrans->Find("Unlock"), built);
    }
    // The slot looks, the cases and the two tap handlers below are set up only for a built market.
    if (!built) return;

    if (const Ref<Node> warehouse = room.Find("Warehouse")) warehouse->GetOrAdd<Waerhouse_OnClick>();
    const auto& slots = Market().sellItemDatas;
    // This loop runs over the record's slots and isn't capped at kShowCases; a slot without nodes
    // on the map is passed over by SetActive.
    for (int i = 0; i < std::ssize(slots); ++i) ShowSlotLooks(i, slots[i]->state == STATE::LOCKED);
    for (int i = 0; i < kShowCases; ++i) SetShowCase(i, false);
    if (const Ref<Node> office = room.Find("OnClick")) office->GetOrAdd<UsedCarRoom_OnClick>();
}

void UsedCarRoom::ShowSlotLooks(int slot, bool isLocked) {
    const std::string name = fmt::format("ShowCase_{}", slot + 1);
    if (sceneTrans) {
        SetActive(sceneTrans->Find(fmt::format("Unlock/{}/Lock", name)), isLocked);
        SetActive(sceneTrans->Find(fmt::format("Unlock/{}/UnLock", name)), !isLocked);
    }
    SetActive(GetNode().Find(fmt::format("CarShow/CarShow_{}/AddBuild", slot + 1)), isLocked);
}

void UsedCarRoom::ShowCarsOnSale() {
    const auto& slots = Market().sellItemDatas;
    for (int i = 0; i < std::ssize(slots) && i < kShowCases; ++i) {
        UsedCarItemData& slot = *slots[i];
        if (slot.state != STATE::FULL) continue;
        cars[i] = PlaceCar(i, slot.carIndex);
        // A slot whose car can't be placed keeps its lowered case and gets no chat.
        if (!cars[i]) continue;
        slot.canChat = true;
        SetShowCase(i, true);
        // The record remembers a waiting buyer, so the bubble is made again here without a new
        // ADD_SELL_CHAT event.
        if (slot.isChat) AddChat(i);
    }
}

// `slot` indexes the cases unchecked, so the caller must keep it from 0 to kShowCases - 1, as both
// callers do. The result is null when the catalogue has no such car or the case is missing.
Ref<UsedCarCtrl> UsedCarRoom::PlaceCar(int slot, int carIndex) {
    const AutoGuideConfig* row = CatalogueCar(carIndex);
    const Ref<Node> showCase = sceneShowCases[slot];
    if (row == nullptr || !showCase) return nullptr;
    UsedCarCtrl& car = GamePool::Instance().GetCar<UsedCarCtrl>(row->ModelName);
    const Vec3 at = showCase->Position();
    car.GetNode().SetPosition({at.x, kRaisedY, at.z});
    car.GetNode().SetEuler(kFacingRoad);
    // Parenting with the world pose kept leaves the car at its height now and lets it ride with
    // the case later. The car is therefore placed while the case is still down: when the case goes
    // from -0.79 to 0, the car rises with it.
    car.GetNode().SetParent(showCase, Keep::WorldPose);
    return car;
}

void UsedCarRoom::Tick() {
    if (!Guide().isUnlockUsedCarRoom) return;
    usedCarSellTimer += Time::Delta();
    if (usedCarSellTimer >= kSellTick) {
        // The timer restarts from 0 and drops the surplus: a tick that comes at 30.02 seconds is
        // followed by another full 30.
        usedCarSellTimer = 0;
        Market().UpdateSaleChat();
    }
    // TODO(usedcar): the VIP orders' one-second tick while isUseCarBusiness is set
}

// The bubbles are UI items and not children of the cases, so their positions are worked out again
// each frame.
void UsedCarRoom::LateTick() {
    for (int i = 0; i < kShowCases; ++i) {
        if (chats[i] && chats[i]->IsActive() && chatPos[i]) {
            GameUtils::SetUIItemPosition(*chatPos[i], *chats[i]);
        }
    }
}

// Bubbles

void UsedCarRoom::OnAddSellChat(int slot) {
    if (slot < 0 || slot >= kShowCases) return;
    // Hidden bubbles stay in the array, so only a slot's first chat takes one from the pool and
    // later ones show it again.
    if (!chats[slot]) AddChat(slot);
    SetActive(chats[slot], true);
}

void UsedCarRoom::AddChat(int index) {
    Node& chat = GamePool::Instance().GetUIItem("Chat");
    chats[index] = chat;
    chat.SetActive(true);
    // TODO(usedcar): an AutomarketChat on the bubble, whose tap opens the sale window
    if (chatPos[index]) GameUtils::SetUIItemPosition(*chatPos[index], chat);
    // Asked for with each new bubble until the guide data says that the selling guide is done.
    if (!Guide().isUsedCarSell) Tutorials::Request(GUIDE_TYPE::USEDCAR_SELL);
}

// This only shows or hides bubbles that exist; a slot without one is left to AddChat.
void UsedCarRoom::UpdateChate() {
    const auto& slots = Market().sellItemDatas;
    for (int i = 0; i < kShowCases && i < std::ssize(slots); ++i) SetActive(chats[i], slots[i]->isChat);
}

// Show cases

void UsedCarRoom::SetShowCase(int index, bool isUp) {
    if (index < 0 || index >= kShowCases || !sceneShowCases[index]) return;
    Node& showCase = *sceneShowCases[index];
    Vec3 at = showCase.LocalPosition();
    at.y = isUp ? kRaisedY : kLoweredY;
    showCase.SetLocalPosition(at);
}

// With an index out of range or no case, `call` is dropped as well, so a caller can't count on it
// to run.
void UsedCarRoom::DoShowCaseAnim(int index, bool isUp, Action call) {
    if (index < 0 || index >= kShowCases || !sceneShowCases[index]) return;
    Tween move = TweenLocalY(*sceneShowCases[index], isUp ? kRaisedY : kLoweredY, kShowCaseTime);
    if (call) move.OnComplete(std::move(call));
}

void UsedCarRoom::OnPutawayCar(const PutAwayData& data) {
    const int slot = data.putAwayIndex;
    auto& slots = Market().sellItemDatas;
    if (slot < 0 || slot >= kShowCases || slot >= std::ssize(slots)) return;
    // The event's car id is one above the catalogue index: id 7 places the car of index 6. The car
    // goes on before the case starts to rise, so that it is carried up.
    cars[slot] = PlaceCar(slot, data.carId - 1);
    slots[slot]->canChat = true;
    DoShowCaseAnim(slot, true);
}

void UsedCarRoom::OnSuccSell(int slot) {
    // The bubbles and the warehouse label are refreshed before the slot is checked, so they are
    // brought up to date whatever slot the event names.
    UpdateChate();
    EventMgr::Instance().DispatchEvent(EventName::REFRESH_WAREHOUSEITEM);
    if (slot < 0 || slot >= kShowCases) return;
    // The steps are chained by callbacks: the camera takes 0.5 seconds, then the effect starts and
    // the case sinks for 0.5, and only then does the car leave, about a second after the sale. The
    // effect stays for 2 more seconds. The car has to wait for the case because it is still
    // parented to it.
    GameMgr::Instance().cameraCtrl->MoveTo(
        GetNode().Position(), kCameraTime,
        {this,
         [this, slot] {
             const Ref<Node> celebrate = GamePool::Instance().GetEffect("Celebrate");
             celebrate->SetPosition(GetNode().Position());
             DoShowCaseAnim(slot, false, {this, [this, slot, celebrate] {
                                              DriveOff(slot);
                                              SoundMgr::PlaySound(Sound::Fireworks02);
                                              DelayCall(kCelebrationTime, [celebrate] {
                                                  GamePool::Instance().DestoryGo(celebrate);
                                              });
                                          }});
         }},
        Ease::OutSine);
}

void UsedCarRoom::DriveOff(int slot) {
    // The slot is emptied as the car is taken, so a repeated call finds nothing to send off and
    // the place is free for the next car.
    const Ref<UsedCarCtrl> car = std::exchange(cars[slot], nullptr);
    if (!car) return;
    // Taken off the case, so that later moves of the case don't drag it along; keeping the world
    // pose stops it from jumping.
    car->GetNode().SetParent(GamePool::Instance().GetNode(), Keep::WorldPose);
    const GameMgr& game = GameMgr::Instance();
    // Slot 0 leaves by "usd_sell_out_1", and DriveAway returns the car to the pool at the end of
    // "right_end".
    car->DriveAway(
        {game.FindCarPath(fmt::format("usd_sell_out_{}", slot + 1)), game.FindCarPath("right_end")});
}

void UsedCarRoom::OnUnlockCarshow(int slot) {
    // Only the lower bound is tested here: ShowSlotLooks skips missing nodes, and SetShowCase
    // checks the upper bound itself.
    if (slot < 0) return;
    ShowSlotLooks(slot, false);
    SetShowCase(slot, false);
}

}  // namespace game
