#pragma once

#include "engine/animation/Animator.h"
#include "engine/scene/Component.h"
#include "game/Prelude.h"

namespace game {

/// Opens a door of the used-car market while cars pass it, and closes it behind the last.
class UsedcarMarketTrigger : public Component {
public:
    int count = 0;  ///< Cars inside.

protected:
    struct Door {
        std::string_view path;  ///< Under "Scenes/Building/AutoMarketCarRoom/Unlock".
        std::string_view open;
        std::string_view close;
    };

    explicit UsedcarMarketTrigger(Door door) : door(door) {}

private:
    void OnBegin() override;
    void OnTriggerEnter(BoxCollider& other) override;
    void OnTriggerExit(BoxCollider& other) override;

    Door door;
    Ref<Animator> animator;
};

class UsedcarMarket_Door_1_Trigger final : public UsedcarMarketTrigger {
public:
    UsedcarMarket_Door_1_Trigger() : UsedcarMarketTrigger({"Garage/ShutterDoor_1", "OPEN", "CLOSE"}) {}
};

class UsedcarMarket_Door_2_Trigger final : public UsedcarMarketTrigger {
public:
    UsedcarMarket_Door_2_Trigger() : UsedcarMarketTrigger({"Garage/ShutterDoor_2", "OPEN", "CLOSE"}) {}
};

/// The barrier of the market's lane.
class UsedcarMarket_InTigger final : public UsedcarMarketTrigger {
public:
    UsedcarMarket_InTigger() : UsedcarMarketTrigger({"RoadGate2", "UP", "DOWN"}) {}
};

}  // namespace game
