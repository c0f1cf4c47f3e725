/*
 * Asks the player to confirm a change of car and runs the caller's action on OK. Init keeps that
 * action and fills in the picture and the question; the close button leaves without running it.
 */
#include "game/business/carshow/ReplaceCarUI_UICtrl.h"

#include "game/data/tables/CarTables.h"
#include "game/framework/pool/GamePool.h"
#include "game/framework/windows/Window.h"

namespace game {

void ReplaceCarUI_UICtrl::OnCreate() {
    UICtrl::OnCreate();
    Bind(carIcon, "Content/CarIcon");
    Bind(desText, "Content/Desc2");
    AddButtonListener("Content/CloseButton", &ReplaceCarUI_UICtrl::Close);
    AddButtonListener("Content/OkButton", &ReplaceCarUI_UICtrl::OnOk);
}

void ReplaceCarUI_UICtrl::Init(const RePlaceCarData& data, Action okCallback) {
    ok = std::move(okCallback);
    if (const auto* car = GameConfigDataBase::GetConfigData<CarHandbookConfig>(data.carId)) {
        carIcon->sprite = GamePool::GetSprite(car->Picture());
    }
    desText->text = Question(data);
}

std::string ReplaceCarUI_UICtrl::Question(const RePlaceCarData& data) {
    const bool less = data.replaceState == ShowRateState::Less;
    // An unchanged rate uses the plus wording with 0, whatever count came in.
    const int count = data.replaceState == ShowRateState::None ? 0 : data.count;
    if (data.space < 0) {
        return LanMgr::GetStr(less ? "当前展台已有车辆展出,替换车辆收益将-{0}%,是否替换当前展台展示车辆？"
                                   : "当前展台已有车辆展出,替换车辆收益将+{0}%,是否替换当前展台展示车辆？",
                              count);
    }
    // Stands are numbered from 1 for the player: slot 2 with Add and 15 reads as stand 3 and +15%.
    return LanMgr::GetStr(less ? "当前车辆正在{0}号展台展出,置换车辆收益将-{1}%,是否替换到当前位置？"
                               : "当前车辆正在{0}号展台展出,置换车辆收益将+{1}%,是否替换到当前位置？",
                          data.space + 1, count);
}

void ReplaceCarUI_UICtrl::OnOk() {
    if (IsClosing()) return;
    // The action is moved out before it runs, so it can't run a second time.
    if (const Action run = std::exchange(ok, {})) run();
    Close();
}

}  // namespace game
