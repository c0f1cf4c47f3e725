#pragma once

#include "game/workshop/cars/BaseCar.h"

namespace game {

/// A car of the used-car market: on a show case, driving off when sold, or passing on the road where
/// the trade may mark it.
class UsedCarCtrl : public BaseCar {
public:
    /// A passing car from left to right, which may carry the purchase mark; it goes back to the pool at
    /// the end of the road.
    void InitNPCCar();
    /// Along `path`, or else into the market's warehouse lane; says so at the end.
    void StartMove(std::vector<Ref<Node>> path = {});
    /// Along the paths, then back to the pool.
    void DriveAway(std::vector<Ref<Node>> path);

private:
    void OnCreate() override;
};

}  // namespace game
