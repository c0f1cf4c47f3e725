#pragma once

#include <memory>
#include <vector>

#include "game/framework/windows/UICtrl.h"

namespace engine {
class RecyclingList;
}  // namespace engine

namespace game {

class HandbookItem;
struct CarHandbookConfig;
struct HandCardItemInfo;

/// What a card of the collection book stands for: a car, or an achievement.
enum class HANDBOOK_TYPE { CAR, ACHIEVE };

/// "HandbookUI", the car collection book: every owned car as a card, best grade first, then a locked
/// card for each catalogue car not owned, with the share of the catalogue owned. Its other two tabs
/// are the catalogue, whose cars unlock by popularity and are bought for money, and the achievements.
class Handbook_UICtrl : public UICtrl {
public:
    enum class Tab { Owned, Catalogue, Achievements };

    static constexpr float kProgressWidth = 593;
    static constexpr float kProgressHeight = 18;

    /// Opens the book over the town, in its owned cars.
    static Handbook_UICtrl& Open();

    /// Builds the owned cars' list again from the player's cars.
    void InitConfig();
    void InitCar() { InitConfig(); }
    void ShowTab(Tab tab);
    /// Shows a car large and selects its cell; with `isDefault`, only when no car is shown yet.
    void DisplayCar(HandbookItem& item, const CarHandbookConfig* config, bool isDefault);
    void M_Close();
    /// Also when every window is closed at once: the home screen comes back with its counters.
    void Close() override;
    void OnGuideClose() { M_Close(); }

    /// The owned cars, then the placeholders: what the cells of the first tab show.
    const std::vector<std::shared_ptr<HandCardItemInfo>>& Cards() const { return unLookList; }
    Tab CurrentTab() const { return tab; }

    Ref<HandbookItem> selectItem;
    int selectIndex = -1;
    const CarHandbookConfig* carConfig = nullptr;
    Ref<RecyclingList> circularScrollView;

private:
    void OnCreate() override;
    void OnBegin() override;
    /// The list view's cell callback; `index` counts from 1.
    void ShowItems(Node& cell, int index);
    void ShowCatalogueItem(Node& cell, int index);
    void ShowAchieveItem(Node& cell, int index);

    /// Kept until the window is destroyed: a list still gliding as the book closes fills its cells.
    std::vector<std::shared_ptr<HandCardItemInfo>> unLookList;
    Ref<RecyclingList> catalogueList;
    Ref<RecyclingList> achieveList;
    Tab tab = Tab::Owned;
};

}  // namespace game
