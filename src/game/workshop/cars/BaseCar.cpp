/*
 * Runs a car of the workshop scene: its parts, its trips along a path, its paint and the mark that
 * shows an accepted order for it. OnCreate derives carId from the node's name, and the order
 * lookup depends on it. OnBegin finds or builds the tap area and starts a short delay, after which
 * SetMark decides whether the mark appears. ShowClick answers the tap, and RecoveryMark takes the
 * mark away and cancels a check still waiting.
 */
#include "game/workshop/cars/BaseCar.h"

#include "engine/core/Random.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/MeshRenderer.h"
#include "game/data/GameDataMgr.h"
#include "game/framework/resources/ResMgr.h"
#include "game/framework/windows/UIMgr.h"
#include "game/usedcar/chat/BuyUsedcarChatUI_UIctrl.h"
#include "game/usedcar/orders/UsedCarBusinessData.h"
#include "game/usedcar/story/TaskData.h"
#include "game/workshop/cars/UsedcarBusinessCar_OnClick.h"

namespace game {

namespace {

constexpr Seconds kMarkDelay = 0.5f;

constexpr Color kEverydayPaints[] = {Color::Hex(0xf2584a), Color::Hex(0x3f8cf0), Color::Hex(0xffc531),
                                     Color::Hex(0x41c36b), Color::Hex(0xf6f3ea), Color::Hex(0xff9838),
                                     Color::Hex(0x2fc4c0), Color::Hex(0x9b6ae0), Color::Hex(0xf78fb3),
                                     Color::Hex(0x46557f)};

Animator& UndamagedPart(const Node& car, std::string_view path) {
    Animator& part = car.At<Animator>(path);
    part.Play("Empty");
    return part;
}

}  // namespace

void BaseCar::OnCreate() {
    Node& car = GetNode();
    spMove = car.GetOrAdd<PathMover>();
    spMove->Init();
    carShaking = UndamagedPart(car, "CAR/Car");
    carStain = UndamagedPart(car, "CAR/Car/Car_Stain");
    carBonnet = UndamagedPart(car, "CAR/Car/Car_Bonnet");
    carMirror01 = UndamagedPart(car, "CAR/Car/Car_Mirror01");
    carMirror02 = UndamagedPart(car, "CAR/Car/Car_Mirror02");

    const std::vector<std::string>& models = GameDataMgr::Instance().allCarModelNames;
    const auto model = std::ranges::find(models, car.name);
    // The id is the name's position counted from 1, so the fifth model is car "5". A name not in
    // the list leaves carId as it was, and a car with an empty id gets no mark.
    if (model != models.end()) carId = std::to_string(model - models.begin() + 1);
}

void BaseCar::OnBegin() {
    // The tap area is inactive while no mark shows, so a search of active nodes alone would miss
    // it and a second one would be built.
    onClick = GetNode().GetInChildren<UsedcarBusinessCar_OnClick>(Search::IncludeInactive);
    if (!onClick) CreateTapArea();
    // A car without a "bodyTrigger" node ends up with no tap area, and the mark check is not
    // scheduled; SetMark relies on this when it uses onClick.
    if (!onClick) return;
    onClick->Init();
    if (!canNotAnyMark) markCheck = DelayCall(kMarkDelay, [this] { SetMark(); });
}

void BaseCar::OnDispose() {
    if (factoryPaint) GetNode().Get<MeshRenderer>()->tint = *factoryPaint;
}

void BaseCar::Move(const PathData& pathData, float tripSpeed) {
    spMove->ChangeSpeed(tripSpeed == kOwnSpeed ? speed : tripSpeed);
    spMove->CreateRoadPath(pathData.pathGo, pathData.callAction);
}

void BaseCar::Repaint() {
    Color& paint = GetNode().Get<MeshRenderer>()->tint;
    // Saved on the first repaint only; a second one would otherwise store a random paint as the
    // factory one, and OnDispose would restore that.
    if (!factoryPaint) factoryPaint = paint;
    paint = Random::Pick(kEverydayPaints);
}

// The purchase mark

void BaseCar::CreateTapArea() {
    const Ref<Node> body = GetNode().Find("bodyTrigger");
    if (!body) return;
    Node& area = ResMgr::Instantiate("GamePrefabs/Items/CarOnClick.prefab", GetNode());
    area.SetActive(false);
    area.SetLocalPosition(body->LocalPosition());
    BoxCollider& box = *area.Get<BoxCollider>();
    // The box takes the body's position, centre and size, so that the area to tap covers the car's
    // own trigger.
    box.center = body->Get<BoxCollider>()->center;
    box.size = body->Get<BoxCollider>()->size;
    onClick = area.Add<UsedcarBusinessCar_OnClick>();
}

void BaseCar::SetMark() {
    // Marks need a player who has obtained at least one car.
    if (!carId.empty()) canMark = !GameDataMgr::Instance().taskData->tasks.empty();
    if (!canMark || !IsUsedcarBusiness()) return;
    businessMark = GamePool::Instance().GetObj("Effects/ExclamatoryMark.prefab");
    businessMark->SetParent(GetNode().At("MarkPos"));
    businessMark->SetLocalPosition(Vec3(0));
    onClick->GetNode().SetActive(true);
}

bool BaseCar::IsUsedcarBusiness() const {
    return !carId.empty() && GameDataMgr::Instance().usedCarBusinessData->HasThisTask(carId);
}

void BaseCar::ShowClick() {
    if (canMark && IsUsedcarBusiness()) {
        // TODO(usedcar): open "BusinessBuyChatUI" with BusinessBuyChatUI_UICtrl::Init(carId, Entrust, Trade)
    } else if (!canMark && canClick) {
        ChooseEvent();
    }
    RecoveryMark();
}

void BaseCar::ChooseEvent() {
    UIMgr::Instance().ShowUIViewNew<BuyUsedcarChatUI_UIctrl>("BusinessPhoneChatUI").Init(carId);
}

void BaseCar::RecoveryMark() {
    // The car may be tapped or sent off before the delay is over; without this the mark would
    // still appear afterwards.
    markCheck.Stop();
    if (onClick) onClick->GetNode().SetActive(false);
    // The member is cleared as the mark is handed back, so a second call cannot return the same
    // object to the pool again.
    GamePool::Instance().RecoveryObj(std::exchange(businessMark, nullptr));
}

}  // namespace game
