/*
 * Floats a bubble over a car, with either a random face for its mood or a chat button. `Take` gets
 * one from the pool, a show method ties it to a car through `Follow`, and `Tick` then keeps it
 * over that car. A face also starts a timer that sends the bubble back; the chat button starts
 * none and stays until its car is gone or inactive.
 */
#include "game/workshop/cars/overlays/CarExpression.h"

#include <fmt/format.h>

#include "engine/core/Random.h"
#include "game/data/GameDataMgr.h"
#include "game/framework/scene/GameMgr.h"
#include "game/framework/text/LangugeCHNConfig.h"
#include "game/framework/windows/Window.h"
#include "game/workshop/cars/BaseCar.h"

namespace game {

namespace {

constexpr Seconds kShowTime = 3;
constexpr Seconds kCloseTime = 0.29f;

const std::vector<int>& FacesFor(ExpressionType type) {
    const GameDataMgr& data = GameDataMgr::Instance();
    switch (type) {
        case ExpressionType::LEAVE: return data.leaveExpressionIndex;
        case ExpressionType::UNREPAIR: return data.unrepairExpressionIndex;
        case ExpressionType::PERFECT: return data.perfectExpressionIndex;
        default: return data.inExpressionIndex;
    }
}

}  // namespace

CarExpression& CarExpression::Take() {
    return GamePool::Instance().GetUIItem("CarExpression").GetOrAdd<CarExpression>();
}

void CarExpression::OnCreate() {
    GetNode().At<Button>("Container/Chat").AddListener({this, &CarExpression::OnJump});
}

void CarExpression::ShowCarExpression(Node& car, ExpressionType type) {
    Follow(car, true);
    GetNode().At<Image>("Container/BG/Image").sprite = GamePool::GetSprite(
        fmt::format("Sprite/NPCExpression/CarExpression{}.png", Random::Pick(FacesFor(type))));
    StartLastingTask(CloseLater());
}

void CarExpression::ShowRacingBtn(Node& car) {
    Follow(car, false);
}

void CarExpression::Follow(Node& car, bool withFace) {
    go = car;
    GetNode().At("Container/BG").SetActive(withFace);
    GetNode().At("Container/Chat").SetActive(!withFace);
    // Placed at once, so that the bubble does not wait for the next `Tick` at an old position.
    GameUtils::SetUIItemPosition(car, GetNode());
}

// The bubble goes back only after its closing clip has had 0.29 s, which makes 3.29 s in all.
Task CarExpression::CloseLater() {
    co_await Wait(kShowTime);
    GetNode().Get<Animator>()->Play("ExpressionClose");
    co_await Wait(kCloseTime);
    GamePool::Instance().RecoveryUIItem(this);
}

void CarExpression::Tick() {
    if (go && go->IsActive()) {
        GameUtils::SetUIItemPosition(*go, GetNode());
    } else {
        GamePool::Instance().RecoveryUIItem(this);
    }
}

// Does what a tap on the car does. Without a car, or on a node that has no `BaseCar`, nothing
// happens.
void CarExpression::OnJump() {
    if (const Ref<BaseCar> car = go ? go->Get<BaseCar>() : nullptr) car->ShowClick();
}

void CarExpression::OnRacing() {
    const int needed = GameConfig::Instance().unlockRacingNeedPopularty;
    // Compares by value whatever the signedness, so a negative `needed` cannot turn into a huge
    // unsigned number.
    if (std::cmp_greater_equal(GameDataMgr::Instance().Popularity(), needed)) {
        GameMgr::Instance().EnterRacing();
    } else {
        UIMgr::Instance().ShowTips(LanMgr::GetStr(LangugeCHNConfig::Get("UnLockPopularity"), needed));
    }
}

}  // namespace game
