#pragma once

#include "game/framework/windows/UICtrl.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace game {

/// "PartsUI": the parts warehouse's level, what it hands out, and the next level's price.
class Parts_UICtrl : public UICtrl {
public:
    void Close() override;
    /// Pays for the next level and hands out its parts; the shop's offer of money when it is too dear.
    void OnLevelUp();

    Ref<Button> levelUpBtn;

private:
    void OnCreate() override;
    void Reload();

    Ref<Text> tPart;
    Ref<Text> tName;
    Ref<Text> tNext;
    Ref<Text> tMoney;
    Ref<Text> tPrg;
    Ref<Node> goMax;
    Ref<Node> unMax;
    bool moneyEnouth = false;
};

}  // namespace game
