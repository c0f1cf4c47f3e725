/*
 * Drives the cars of the used-car market along lists of path nodes and decides what happens at the
 * end: StartMove announces the arrival, while DriveAway gives the car back to the pool. Creation
 * readies the head and body triggers and bars the mark, and InitNPCCar lifts that bar for a
 * passing car.
 */
#include "game/usedcar/building/UsedCarCtrl.h"

#include "game/framework/events/EventMgr.h"
#include "game/framework/motion/BodyCollision.h"
#include "game/framework/motion/HeadCollision.h"
#include "game/framework/scene/GameMgr.h"

namespace game {

void UsedCarCtrl::OnCreate() {
    BaseCar::OnCreate();
    if (const Ref<Node> head = GetNode().Find("headTrigger")) {
        head->SetActive(true);
        head->GetOrAdd<HeadCollision>();
    }
    if (const Ref<Node> body = GetNode().Find("bodyTrigger")) {
        body->SetActive(true);
        body->GetOrAdd<BodyCollision>().SetEnabled(true);
    }
    canNotAnyMark = true;
}

void UsedCarCtrl::InitNPCCar() {
    // Reverses the value OnCreate has set, so it has to run after it.
    canNotAnyMark = false;
    canMark = true;
    const GameMgr& game = GameMgr::Instance();
    const Ref<Node> start = game.FindCarPath("left_start");
    // The car is put on the first point before it moves, as a pooled car may still stand where its
    // last drive ended.
    if (start && start->ChildCount() > 0) GetNode().SetPosition(start->Child(0).Position());
    DriveAway({start, game.FindCarPath("right_end")});
}

void UsedCarCtrl::StartMove(std::vector<Ref<Node>> path) {
    const GameMgr& game = GameMgr::Instance();
    if (path.empty()) path = {game.FindCarPath("left_start"), game.FindCarPath("usd_in")};
    Move({.pathGo = std::move(path), .callAction = {this, [this] {
                                                        EventMgr::Instance().DispatchEvent(
                                                            EventName::AUTOMARKETCAR_ARRAIVED_WAREHOUSE,
                                                            Ref<UsedCarCtrl>(this));
                                                    }}});
}

void UsedCarCtrl::DriveAway(std::vector<Ref<Node>> path) {
    Move({.pathGo = std::move(path),
          .callAction = {this, [this] { GamePool::Instance().RecoveryObj(GetNode()); }}});
}

}  // namespace game
