#pragma once

#include <array>

#include "game/Prelude.h"
#include "game/business/buildings/SpecialBuildBase.h"

namespace game {

class UsedCarCtrl;
struct PutAwayData;

/// The used-car market on the map, on "UsedCarmarketCarRoom": its build sign until it is built, then
/// four show cases for the cars on sale, the warehouse gate and the buyers' bubbles. It also runs the
/// buyer tick of the market record. Its sign shows from the start, whatever the popularity.
class UsedCarRoom : public SpecialBuildBase {
public:
    static constexpr int kShowCases = 4;
    static constexpr float kRaisedY = 0;
    static constexpr float kLoweredY = -0.79f;
    static constexpr Seconds kSellTick = 30;

    /// Shows the built market at once.
    void Unlock() override;
    /// The build dialog's payment: records the building, and opens it half a second later with its effect.
    void OnUnlock() override;
    void SetIsUnlock(bool built);
    /// At once: raised carries a car, lowered lies flush with the ground.
    void SetShowCase(int index, bool isUp);
    void DoShowCaseAnim(int index, bool isUp, Action call = {});
    void AddChat(int index);
    /// Each bubble shows exactly while its buyer waits.
    void UpdateChate();

    Ref<Node> sceneTrans;  ///< The building's looks on the map.
    std::array<Ref<Node>, kShowCases> chats;
    std::array<Ref<Node>, kShowCases> chatPos;
    std::array<Ref<Node>, kShowCases> sceneShowCases;
    std::array<Ref<UsedCarCtrl>, kShowCases> cars;
    Seconds usedCarSellTimer = 0;

private:
    void OnCreate() override;
    void OnBegin() override;
    void Tick() override;
    void LateTick() override;

    void ShowCarsOnSale();
    /// The car of sale slot `slot` onto its show case; the case itself is left as it stands.
    Ref<UsedCarCtrl> PlaceCar(int slot, int carIndex);
    void ShowSlotLooks(int slot, bool isLocked);

    void OnAddSellChat(int slot);
    void OnPutawayCar(const PutAwayData& data);
    void OnSuccSell(int slot);
    void OnUnlockCarshow(int slot);
    void DriveOff(int slot);
};

}  // namespace game
