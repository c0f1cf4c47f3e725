#pragma once

#include <vector>

#include "game/data/GameTypes.h"
#include "game/framework/windows/UICtrl.h"

namespace engine {
class Image;
class RecyclingList;
class Text;
}  // namespace engine

namespace game {

class Carshow_OnClick;
struct CarHandbookConfig;

/// Payload of "更新选中汽车mark": the newly selected car, or the one before it.
struct CarSelectMarkInfo {
    int carID = 0;
    bool state = false;
};

/// One owned car in the picker.
class CarshowUIItem : public UICtrl {
public:
    void Init(int car_id, bool is_select);
    /// The frame only on `select_id`'s card; the "shown" marker a frame later, from the slots.
    void SetSelect(int select_id);
    /// The tap: raises "SELECT_CAR_SHOW".
    void OnSelect();
    /// The grade's picture among the children of "GredeIcon".
    static int SetGrade(CarQuality grade);

    int carID = 0;
    int index = -1;  ///< The slot that it stands on.

private:
    void OnCreate() override;
    void ShowShown();

    const CarHandbookConfig* carHandbookConfig = nullptr;
    Ref<Node> selectImg;
    Ref<Node> shown;
    Ref<Node> gredeIcon;
    Ref<Text> earnings_Txt;
    Ref<Text> name_Txt;
    Ref<Text> buffNameText;
    Ref<Text> buffNumText;
    Ref<Image> carIcon;
};

/// "ShowCenterUI", the picker of a built slot: puts an owned car on show, takes it down, moves it from
/// another slot, swaps or replaces it.
class ShowCenterUI_UICtrl : public UICtrl {
public:
    /// Finds the open picker; empty when none is open.
    static Ref<ShowCenterUI_UICtrl> Find();

    void Init(Carshow_OnClick& slot);
    void Close() override;
    /// Takes the shown car down.
    void OnDismatleBySelf();
    void OnFetterInfo();

    Ref<RecyclingList> circularScrollView;
    std::vector<int> showCarList;
    /// The cards alive now, in list order.
    std::vector<Ref<CarshowUIItem>> Cards() const;
    int SelectCarID() const { return selectCarID; }

private:
    void OnCreate() override;
    void FillCell(Node& cell, int position);
    void OnSelectCarShow(int carId);
    void OnFetterInfoClose();
    /// The union-buff control shows only for a car of a union.
    void ShowFetterButton();
    void InitCar(int carId);
    void CheckCarShowClick(int carId);
    void CheckSelectID(int id);
    /// Puts `carId` on the slot with the celebration: the end of every change.
    void PutOnSlot(int carId);
    void RecoverEffect();
    /// Empties another slot that `carId` stood on, collecting it first.
    void TakeFrom(int slot);
    void AfterChange();

    Ref<Carshow_OnClick> carshow;
    int carID = -1;
    int selectCarID = 0;
    std::vector<int> markCarList;
    std::vector<std::string> fetterBuff;
    Ref<Node> content;
    float contenYValue = 0;
    Ref<Node> traContent;
    Ref<Node> UnLockTipText;
    Ref<Node> fetterInfoTips;
};

}  // namespace game
