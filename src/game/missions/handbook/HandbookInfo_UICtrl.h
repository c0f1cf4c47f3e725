#pragma once

#include "engine/ui/Image.h"
#include "game/missions/handbook/Handbook_UICtrl.h"

namespace game {

/// The details of a card of the collection book.
class HandbookInfo_UICtrl : public UICtrl {
public:
    /// `carIndex` is a car's id, or an achievement's position in its table.
    static HandbookInfo_UICtrl& Open(HANDBOOK_TYPE type, int carIndex);
    /// The letter of grade "A", "B" or "S"; that of "C" for any other.
    static AssetPtr<Sprite> SetGrade(std::string_view grade);

    void Init(HANDBOOK_TYPE type, int carIndex);
    void Close() override;

private:
    void OnCreate() override;
    void ShowCar(int carId);
    void ShowAchievement(int index);
};

}  // namespace game
