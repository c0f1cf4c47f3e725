#pragma once

#include "game/framework/scene/ObjOnClick.h"
#include "game/framework/widgets/Placement.h"

namespace engine {
class Text;
}

namespace game {

/// The market's warehouse gate: the label of its capacity hangs over it, and a tap opens the warehouse.
class Waerhouse_OnClick : public ObjOnClick {
public:
    void OnClick() override;
    /// "Capacity:cars/positions".
    static std::string CapacityText();

    Ref<Node> capacityTrans;
    Ref<Text> capacityText;
    Ref<Node> parkingTrans;

private:
    void OnCreate() override;
    void OnDispose() override;
    void LateTick() override;
    void OnEnable() override;
    void OnDisable() override;
    void ShowCapacity();

    GameUtils::ScreenPin pin;
};

}  // namespace game
