#pragma once

#include "game/framework/money/BigNumber.h"
#include "game/framework/rewards/Rewards.h"
#include "game/framework/windows/UICtrl.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace game {

/// The counters of the home screen: the four currencies, and the level with what follows a level-up.
class HomeUIBase : public UICtrl {
public:
    /// Shows a reward that is already the player's: its counter pulses when the flying icons arrive,
    /// and all but money count up. Answers the position of the counter's icon; the origin for a kind
    /// without a counter.
    Vec3 ShowGranted(const GrantedReward& reward);
    // Each grants through `Rewards::Grant` and shows it as above.
    Vec3 MoneyTextAnim(const BigNumber& amount);
    Vec3 DiamondTextAnim(std::int64_t count);
    Vec3 PopularityTextAnim(std::int64_t count);
    Vec3 Part_3TextAnim(std::int64_t count);

    /// Opens the level-up popup if one is owed: a running tutorial holds it back.
    void ShowLevel2();

    /// The window and the top bar together.
    virtual void ShowUI() = 0;
    virtual void HideUI() = 0;

protected:
    void BindCounters(Node& topBar);
    void AddEvent();
    void Init();
    /// After every change of popularity, also one that raises no event.
    virtual void OnUpdatePopularity() = 0;

private:
    void OnUpdateMoney();
    void OnUpdateDiamond();
    void OnUpdateCarParts();
    void ShowPopularity();
    void ShowLevel();
    void OnLevelUp(int level);
    void OnAchievementComplete(const std::string& id);

    Ref<Text> moneyText;
    Ref<Text> diamondText;
    Ref<Text> part3Text;
    Ref<Text> popularityText;
    Ref<Text> levelText;
    Ref<Image> levelPrg;
    int levelLast = 0;        ///< 0 until the first level check.
    bool isNewLevel = false;  ///< The popup of a level-up is still owed.
};

}  // namespace game
