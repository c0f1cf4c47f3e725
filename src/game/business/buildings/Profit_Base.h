#pragma once

#include "engine/tween/Tween.h"
#include "game/framework/money/BigNumber.h"
#include "game/framework/windows/UICtrl.h"
#include "game/workshop/panels/HoldRepeat.h"

namespace engine {
class Slider;
class Text;
}  // namespace engine

namespace game {

/// The kind of a business's level panel.
enum class PROFIT_TYPE { GASSTATION, MARKET, PASSENGER, BillBorad, NONE };

/// The base of the level panels of the businesses that earn on their own: one level button that buys
/// on a tap and again and again while held, the level bar, and the price's affordable look. A panel
/// fills the texts in `SetProgress` and buys in `OnLevelUp`.
///
/// Its template: "BG", "Content/BgTittle/Text" and "/CloseButton", "Content/Icon" with "Image",
/// "DescText" and "CurrentProfit/TitleText" and "/Text", and "Content/Lvup/Item" with "TypeText",
/// "Icon/Image", "Icon/Lv/LvText" (the stage), "Progress/Slider" and "/Text", "DescText", "LvButton"
/// (its first child greys it) and "Spend" with "unMax/NeedText" and "Max".
class Profit_Base : public UICtrl {
public:
    void Close() override;

    PROFIT_TYPE _TYPE = PROFIT_TYPE::NONE;

protected:
    void OnCreate() override;
    /// Glides the camera to the business.
    void OnBegin() override;
    /// The held button's repeats and the bar.
    void Tick() override;

    /// The level, the bar, the income, and the price or the top look.
    virtual void SetProgress() {}
    /// One level, or a refusal.
    virtual void OnLevelUp() {}
    /// Of the next level.
    virtual BigNumber LevelCost() const { return {}; }
    /// Where the camera looks; nothing leaves it.
    virtual Ref<Node> Sight() const { return nullptr; }

    /// The price and whether it can be paid; the look changes only when that does.
    void SetLevelBtn();
    /// The last level: no button, "Max" shown.
    void SetMaxButton();
    /// From 0 to 1; the bar glides there.
    void SetBar(float fill);

    Ref<Text> progressText;
    Ref<Slider> progressBar;
    Ref<Text> btnText;
    Ref<Text> stageText;
    Ref<Text> titleText;
    Ref<Text> itemTitleText;
    Ref<Text> explainText;
    Ref<Text> totalAverageText;
    Ref<Text> itemExplainText;
    Ref<Node> levelUpBtn;
    Ref<Node> maxGo;
    Ref<Node> unMaxGo;

    bool isMax = false;
    bool canLvup = true;
    int lastStage = 0;

private:
    HoldRepeat hold;
    Tween filling;
};

}  // namespace game
