#pragma once

#include <array>
#include <vector>

#include "engine/scene/Component.h"
#include "game/Prelude.h"
#include "game/business/carshow/CarShowData.h"
#include "game/framework/core/Singleton.h"

namespace game {

class Carshow_OnClick;

/// The car show centre, on the workspace's "Rest": five slots under "bookParent", built in order for
/// money, a level and a countdown, each showing one owned car. Visitors pay the slot of their target
/// space as they leave, into the slot's money pile; tapping the hall opens its overview.
class CarshowCtrl : public Component, public SceneSingleton<CarshowCtrl> {
public:
    static constexpr int kSlots = CarShowData::kSlots;
    /// The slot (and show case) that a visitor's target space 1..5 looks at and pays; -1 outside.
    static constexpr std::array<int, kSlots> kSlotOfSpace{0, 4, 1, 2, 3};
    static int SlotOfSpace(int targetSpace);

    static CarShowData& Data();
    /// Built: empty or showing a car.
    static bool IsBuilt(int slot);
    /// The car on show at a slot, 0 for none (also for an unbuilt or unknown slot).
    static int CarAt(int slot);
    /// The slot that a car stands on; -1 when none.
    static int SlotOfCar(int carId);

    /// The camera to the hall.
    void MoveToHere();
    /// The slot object "bookParent/bookCar_<index + 1>"; empty outside 0..4.
    Ref<Node> CarshowTrans(int index) const;
    /// The map's show case of a slot, "ShowCase_<slot + 1>" of `SceneTs`; empty when missing.
    Ref<Node> ShowCase(int slot) const;
    /// The map's show cases, "Scenes/Building/CarRoom/ShowCase".
    Ref<Node> SceneTs() const { return sceneTs; }
    Ref<Carshow_OnClick> Slot(int index) const;

    /// Starts or resumes the countdown of the next slot; the build dialog calls it after payment.
    void CreateUnLockCD();
    /// Ends the build of the next slot.
    void OnUnlock();
    /// The hall staff's chats; start-up does not call it.
    void InitNPC();

    Ref<Node> trans;  ///< The hall's camera point, "carBookTrans".
    std::vector<Ref<Carshow_OnClick>> carshow_OnClicks;

private:
    void OnCreate() override;
    void OnDispose() override;
    /// The looks of a slot's build marker and its show case for its state.
    void ShowSlotState(int slot);

    Ref<Node> effectObj;  ///< The dust while a slot is built.
    Ref<Node> sceneTs;
};

}  // namespace game
