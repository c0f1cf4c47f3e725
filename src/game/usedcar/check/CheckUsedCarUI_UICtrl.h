#pragma once

#include <array>

#include "game/framework/windows/UICtrl.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace game {

class CheckUsedCar;

/// The window of the check scene: the prices over the three cars, the report of an inspected one,
/// and the buttons to look, inspect, buy, change the batch and leave. Scene taps pass through it.
class CheckUsedCarUI_UICtrl : public UICtrl {
public:
    /// Which buttons a car that is looked at offers.
    enum class ButtonState { uncheck, checking, checkall, recycle };

    void Init(CheckUsedCar& scene);
    /// Whoever closes the window leaves the scene with it, so that no one is left on the yard.
    void Close() override { OnClose(); }

    // What the scene tells
    void OnLookTarget(int index);
    void ShowMoneyDoScale(bool isLook);
    void OnChangeComplete();

    // The buttons, also for a player in code
    void OnCheck();
    void OnBuy();
    void OnChange();
    void OnBack();
    void OnLeft();
    void OnRight();
    void OnGiveup();
    void OnSure();

    /// A car has been bought here; it is the car's id, and the spots take no more taps.
    bool HasBought() const { return !successCarId.empty(); }
    const std::string& SuccessCarId() const { return successCarId; }
    bool IsFreeCheck() const { return isFreeCheck; }

private:
    static constexpr int kStars = 5;

    void OnCreate() override;
    void LateTick() override;

    void SetButtonsActive(ButtonState checkState);
    void SetLeftRightActive(int index);
    void SetButtons();
    /// The report of spot `index`, or of the spot looked at for -1.
    void SetShowCarInfo(int index = -1);
    void SetStar(int starIndex);
    int CheckedCount() const;
    Task Inspect();
    Task ShowBarLater();
    void ChangeCar();
    void UpdateMainPoltTask();
    /// Behind the curtain the stage and this window go, and the owner's closing chat opens after a
    /// purchase.
    void OnClose();

    Ref<CheckUsedCar> checkUsedCar;

    Ref<Node> mask;
    Ref<Node> showCarName;
    Ref<Node> carNameLine;
    Ref<Text> carNameText;
    std::array<Ref<Node>, 3> prices;
    std::array<Ref<Text>, 3> priceText;
    Ref<Node> showCarInfo;
    Ref<Text> carNameText1;
    Ref<Text> yearText;
    Ref<Text> faultText;
    Ref<Text> buyPriceText;
    Ref<Text> currentPriceText;
    Ref<Animator> infoAnim;
    Ref<Image> startBg;
    Ref<Node> contentTf;
    Ref<Node> buttons;
    Ref<Node> leftBtn;
    Ref<Node> rightBtn;
    Ref<Node> checkBtn;
    Ref<Node> checkADImg;
    Ref<Node> recycleBtn;
    Ref<Node> closeBtn;
    Ref<Node> sureBtn;
    Ref<Node> changeBtn;
    Ref<Node> backBtn;
    Ref<Node> guide;

    bool isFreeCheck = true;
    bool isLeaving = false;
    std::string successCarId;
    int successCarIdStar = 0;
    bool successIsPlot = false;  ///< The purchase finished a task of the main plot.
    TaskHandle inspecting;
    TaskHandle barLater;
};

}  // namespace game
