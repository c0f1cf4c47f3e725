#pragma once

#include "engine/math/Color.h"
#include "engine/tween/Tween.h"
#include "game/framework/windows/UICtrl.h"

namespace engine {
class Image;
}

namespace game {

class AdBonuses;
class AdOffers;

/// The button that offers a convoy of extra customers: it waits, shows for a while, and waits again.
class ConvoyOffer : public UICtrl {
public:
    ConvoyOffer(AdBonuses& bonuses, AdOffers& offers);

    /// The popup's answer. Either way the offer waits for its next turn.
    void OnSelfDriving(bool started);

private:
    enum class State { Waiting, Shown, Warning, Asking };

    void OnCreate() override;
    void Tick() override { CheckSelfDrivingAD(); }

    void CheckSelfDrivingAD();
    void Show();
    void Enter(State next, std::string_view clip);
    void WaitAgain();
    void TintBar(Color color, Seconds length);
    void OnSelfDrivingBtn();

    Ref<AdBonuses> bonuses;
    Ref<AdOffers> offers;
    Ref<Animator> adSelfDrivingAnim;
    Ref<Image> selfDrivingBtnBar;
    Tween tint;
    State state = State::Waiting;
    Seconds timeLeft = 0;  ///< Of the wait, or of the showing.
};

}  // namespace game
