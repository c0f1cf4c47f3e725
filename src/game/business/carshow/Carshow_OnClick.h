#pragma once

#include <cstdint>

#include "game/business/carshow/CarShowData.h"
#include "game/data/GameTypes.h"
#include "game/framework/scene/ObjOnClick.h"
#include "game/workshop/money/SpaceMoney.h"

namespace game {

struct VisitorInfo;

/// One slot of the car show, "bookParent/bookCar_<n>": its car, its money pile and its tap.
class Carshow_OnClick : public ObjOnClick, public SpaceInterface {
public:
    static constexpr float kMaxMoney = 100000;

    void OnClick() override;
    std::int64_t Money() const override;
    bool IsMoneyFull() const override { return kMaxMoney <= static_cast<float>(totalMoney); }
    /// Collects the slot; the pile's tap, and the picker before it changes the slot.
    void OnGetMoney() override;
    Ref<Node> TargetTransform() const override { return gold3D; }

    /// Puts a car's model on the slot, or takes it off for 0 or less.
    void ShowCar(int carId);
    void CameraMoveTo();
    void ResetCamera();
    /// The base income of a visit, for the car on show now.
    void GetBaseMoney();
    void UpdateCardShowMoney(const VisitorInfo& visitor);
    static CarQuality StringToEnum(std::string_view grade);

    /// The slot state from the record: -2 locked, -1 next to build, 0 empty, else the car on show.
    int State() const;
    int Index() const { return index; }
    std::int64_t TotalMoney() const { return totalMoney; }
    Ref<Node> CarModel() const { return carModel; }

private:
    void OnCreate() override;
    void OnDispose() override;
    void GetMoenyCount();
    void RefreshPile();

    int index = 0;
    int car_id = 0;
    Ref<Node> carModel;
    Ref<Node> gold3D;
    Vec3 viewPos{0};
    Ref<SpaceMoney> spaceMoney;
    std::int64_t baseMoney = 0;
    std::int64_t totalMoney = 0;
    float GetBaseMoneyCount = 0;
};

}  // namespace game
