#pragma once

#include "game/framework/windows/UICtrl.h"
#include "game/workshop/upgrades/ItemUpgrade.h"

namespace game {

class WorkShop_UICtrl;

/// The cell of one service item in the upgrade panel's list, which reuses it for other items.
class SkillItem : public UICtrl {
public:
    void Init(int index, WorkShop_UICtrl& panel);
    const ItemUpgrade& Upgrade() const { return upgrade.value(); }

    // How a level's income and time read
    static std::string IncomeText(const SkillLvupConfigBase& level);
    static std::string TimeText(const SkillLvupConfigBase& level);

    Ref<Button> selfButton;

private:
    void OnCreate() override;
    void Refresh();
    void ShowBenefits();
    void NeedMoneyPopularity();
    void UpdateTips();
    void OnSelfButton();

    std::optional<ItemUpgrade> upgrade;
    Ref<WorkShop_UICtrl> workShop_UI;
    TaskHandle showFinger;
};

}  // namespace game
