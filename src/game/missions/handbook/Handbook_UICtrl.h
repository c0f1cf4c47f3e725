#pragma once

#include "game/framework/windows/UICtrl.h"

namespace game {

/// What a card of the collection book stands for: an owned car, or an achievement.
enum class HANDBOOK_TYPE { CAR, ACHIEVE };

/// The car collection book: the owned cars best grade first, the catalogue and the achievements.
class Handbook_UICtrl : public UICtrl {
public:
    /// Opens the book over the town, in its owned cars.
    static void Open();
};

}  // namespace game
