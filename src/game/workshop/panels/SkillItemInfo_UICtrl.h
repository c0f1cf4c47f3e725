#pragma once

#include "game/framework/windows/UICtrl.h"
#include "game/workshop/panels/HoldRepeat.h"
#include "game/workshop/upgrades/ItemUpgrade.h"

namespace game {

class SkillItem;

/// The upgrade panel's detail box, in which an item is learned and levelled. It is shown and hidden, and
/// lasts as long as the panel.
class SkillItemInfo_UICtrl : public UICtrl {
public:
    /// Shows the cell's item, and buys one level of it if the player can.
    void Init(const SkillItem& cell);
    void OnUnlockItem();
    void OnLevelUp();
    void MClose();

private:
    void OnCreate() override;
    void Tick() override;

    void InitInfo();
    void ShowBenefits(const std::string& group, const SkillLvupConfigBase& level) const;
    void ShowNeeds(const std::string& group, bool isButtonGreen) const;
    /// Marks as gains only the next level's figures that read otherwise than today's.
    void MarkGains() const;

    /// Its own copy: the list may give the cell to another item meanwhile.
    std::optional<ItemUpgrade> item;
    HoldRepeat hold;
    TaskHandle hiding;
    Color gainColor;
};

}  // namespace game
