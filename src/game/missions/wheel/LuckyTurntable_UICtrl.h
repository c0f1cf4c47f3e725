#pragma once

#include "engine/ui/Text.h"
#include "game/framework/windows/UICtrl.h"
#include "game/missions/records/LuckyData.h"
#include "game/missions/wheel/Award.h"
#include "game/missions/wheel/WheelSpin.h"

namespace game {

class StarShineComp;

/// The lucky wheel: a spin for a video or for diamonds stops on a prize drawn by weight, which is paid
/// when it stops. The day's spins set the diamond price and the wait between video spins. A spin that
/// the window does not see to its end is paid all the same, once: at once when the window closes or
/// the game quits, or at the next opening after a crash.
class LuckyTurntable_UICtrl : public UICtrl {
public:
    static LuckyTurntable_UICtrl& Open();

    /// The buttons.
    void StartTurn();
    void UseDiamondClick();
    void Close() override;

    /// Begins a spin that has been paid for.
    void ShowADCallBack();
    bool IsTurning() const { return spin.IsTurning(); }

private:
    void OnCreate() override;
    void OnBegin() override;
    void Tick() override;
    void OnQuit() override;

    void UpdateLuckyData();
    void SetAwards();
    void SetChance();
    void StartCountDownTime();
    void SetButtonEnable(bool enable);
    /// Draws the prize and saves it as owed, with what the spin cost.
    void GetRandomAward();
    void Rotate(Seconds dt);
    /// Pays the prize owed and counts the spin. Without `show`, nothing flies and no popup opens.
    void GetAward(bool show = true);
    /// Ends a spin at once and pays it.
    void StopAndPay(bool show);
    void ShowCoolingLook(bool cooling);
    /// A cooldown as "01:02:03".
    static std::string GetHMSTime(double seconds);
    /// The icon of the car whose `AutoGuideConfig` id is `carId`.
    static std::string GetCarSprite(int carId);
    void SaveLucky() const;

    Ref<Node> turntable;
    Ref<Node> adButton;
    Ref<Node> diamondButton;
    Ref<Node> closeButton;
    Ref<Text> timeText;
    Ref<Text> adCountText;
    Ref<Text> priceText;
    Ref<Node> light1;
    Ref<Node> light2;
    std::vector<Ref<StarShineComp>> starShineList;

    std::vector<Award> awards;
    std::vector<int> pro;  ///< The weights, in row order.
    std::optional<Award> award;
    LuckyData luckyData;
    int totalCount = 0;
    bool iscoolding = false;
    double scenminuteTime = 0;
    TurnState curState = TurnState::None;
    bool isDimond = false;
    float originDiamondX = 0;
    WheelSpin spin;
};

}  // namespace game
