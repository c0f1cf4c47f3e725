#pragma once

#include <memory>

#include "game/data/GameTypes.h"
#include "game/missions/handbook/Handbook_UICtrl.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace game {

struct AutoGuideConfig;

/// A card of the car book. It shows an owned car or its placeholder (`Init`), a car of the catalogue
/// that unlocks by popularity and is then bought (`InitCar`), or an achievement (`InitAchieve`).
class HandbookItem : public UICtrl {
public:
    /// Badge child for a grade: C 0, B 1, A 2, S and SS 3, anything else 0.
    static int SetGrade(CarQuality carQuality);

    /// Card `index` of the window's owned cars.
    void Init(Handbook_UICtrl& window, int index);
    /// Row `index` of `AutoGuideConfig`.
    void InitCar(Handbook_UICtrl& window, int index);
    /// Row `index` of `AchievementConfig`.
    void InitAchieve(Handbook_UICtrl& window, int index);

    /// Bought: plain. Reached but not bought: a silhouette with the new mark. Otherwise locked.
    void SetShow(bool isUnlock, bool isShow);
    /// A locked catalogue card looks again at the popularity.
    void OnUpdatePopularity();
    void OnClick();
    void ShowInfo();
    void OnGuideClick() { ShowInfo(); }
    /// The catalogue card's tap: the unlock condition, the offer to buy, or the car's details.
    void ShowInfoByCard();
    /// The achievement card's tap: its details, celebrated the first time.
    void ShowInfoByOther();
    /// Removes `winEffect` after a while.
    Task RecoveEffect();
    void SetSelectState(bool selected);

    bool IsPlaceholder() const;
    bool IsLocked() const;
    bool IsMarked() const;

    int index = -1;
    int CarId = 0;
    std::shared_ptr<HandCardItemInfo> dataInfo;
    const CarHandbookConfig* config = nullptr;
    Ref<Handbook_UICtrl> handbook_UICtrl;
    HANDBOOK_TYPE type = HANDBOOK_TYPE::CAR;
    bool isCarUnlock = false;
    Ref<Node> winEffect;

private:
    enum class Mode { Owned, Catalogue, Achievement };

    void OnCreate() override;
    void ShowGrade(CarQuality grade);
    /// Pays for catalogue car `carIndex`, once, and celebrates it.
    void BuyCar(int carIndex);
    void ShowCarUnlocked();

    Mode mode = Mode::Owned;
    Ref<Image> carImage;
    Ref<Text> nameText;
    Ref<Node> gradeIcon;
    Ref<Node> highlight;
    Ref<Node> mask;
    Ref<Node> tips;
    Ref<Node> locked;
    Ref<Node> need;
    Ref<Text> needText;
};

}  // namespace game
