#pragma once

#include "game/framework/windows/UICtrl.h"

namespace game {

/// Celebrates a car that the player has obtained.
class HandbookUnLookInfo_UICtrl : public UICtrl {
public:
    /// Only shows the car. `carId` is a `CarHandbookConfig` id.
    static HandbookUnLookInfo_UICtrl& Open(int carId);
    /// For a car that is a prize: adds it to the player's cars, saves them, and shows it.
    static void GrantCar(int carId);

    void Init(int carId);
    void Close() override;

private:
    void OnCreate() override;
    Task CloseEffect();
};

}  // namespace game
