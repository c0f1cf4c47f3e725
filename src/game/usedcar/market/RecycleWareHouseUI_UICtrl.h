#pragma once

#include <memory>

#include "game/framework/windows/UICtrl.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace game {

struct UseCarWareHouseData;

/// One position of the warehouse: the car in it, an empty place, or the price that opens it.
class RecycleWareHouseItem : public UICtrl {
public:
    static constexpr Seconds kFadeTime = 0.2f;

    void InitUI(int position);
    void RefreshUI(int position);
    /// Green with a white price when the money suffices, else grey with a red one.
    void UpdateUnlockButton();
    void OnUnlock();
    bool CanMoney() const;
    /// The price that opens the position, as its table row gives it.
    std::string NeedMoney() const;
    /// Leads to the buy list, and closes the warehouse.
    void RecycleCar();

    Ref<Node> sellItem;
    Ref<Node> emptyItem;
    Ref<Node> unlockItem;
    Ref<Text> carNameTxt;
    Ref<Text> newPriceTxt;
    Ref<Text> faultTxt;
    Ref<Image> carIcon;
    Ref<Text> stateTxt;
    Ref<Text> sellPriceTxt;
    Ref<Text> needMoneyTxt;
    Ref<Button> unlockBtn;
    int index = 0;
    std::shared_ptr<UseCarWareHouseData> itemData;

private:
    void OnCreate() override;
    void ShowCar(const UseCarWareHouseData& car);
    void OnMoney();

    /// While it shows locked.
    bool followsMoney = false;
};

/// The panel of the warehouse window: today's purchases and one row to each position.
class RecycleWareHouseUI {
public:
    explicit RecycleWareHouseUI(Node& panel);
    void RefreshWareHouseList();

    Ref<Node> wareHouseList;
    Ref<Text> numText;
    Ref<Text> moneyText;
    std::vector<Ref<RecycleWareHouseItem>> wareHouseItems;
};

/// The market's warehouse: the cars bought and not yet on sale, and its positions.
class RecycleWareHouseUI_UICtrl : public UICtrl {
public:
    void RefreshWareHouseUI();

    Ref<Node> objWareHouseUI;
    Ref<Button> closeViewBtn;
    std::unique_ptr<RecycleWareHouseUI> recycleWhUI;

private:
    void OnCreate() override;
};

}  // namespace game
