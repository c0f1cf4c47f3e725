#pragma once

#include <array>

#include "game/framework/windows/UICtrl.h"
#include "game/home/offers/AdBonuses.h"
#include "game/home/offers/AdOffer.h"

namespace game {

class AD_BuffUI_UICtrl;

/// The buttons of the two ad buffs. Each appears for a while every minute, unless its buff runs.
class BuffButtons : public UICtrl {
public:
    explicit BuffButtons(AdBonuses& bonuses) : bonuses(bonuses) {}

private:
    struct Slot {
        AdBuffType type;
        AdBonus bonus;
        std::string_view button;
        TaskHandle appearance;
        Ref<AD_BuffUI_UICtrl> window;  ///< Opened from the button; it lapses with it.
    };

    void OnCreate() override;
    void Tick() override { CreateADBuff(); }

    void CreateADBuff();
    void Appear(Slot& slot);
    void Lapse(Slot& slot);
    void OnClick(Slot& slot);

    Ref<AdBonuses> bonuses;
    std::array<Slot, 2> slots{{{AdBuffType::DoubleSpeed, AdBonus::DoubleExp, "Right/GamesAD02"},
                               {AdBuffType::DoubleMoney, AdBonus::DoubleMoney, "Right/GamesAD01"}}};
    Seconds adCreateTime = 0;  ///< Since the buttons were last due.
};

}  // namespace game
