#pragma once

#include "engine/animation/Animator.h"
#include "engine/ui/Button.h"
#include "game/home/offers/AdOffer.h"

namespace game {

class AdOffers;

/// The offer button of one slot: shown for a period with an offer from the pool, hidden for the next.
/// The slot itself is a buff button, and the periods run only while that is in view.
class HomeADButton : public Component {
public:
    /// Binds at once, since the slot starts inactive and a convoy may come before its first showing.
    HomeADButton(AdOffers& pool, Node& slot);

    /// Switches the rotation.
    void SetIsCheck(bool on);
    /// One step of the rotation.
    void Check();
    /// Hides the offer, if any, and puts it back into the pool.
    void Withdraw();
    /// Shows an offer that has been taken from the pool.
    void SelfDrivingTime(AdOffer offer);
    void OnSelfdrivingOver() { timer = 0; }

    // The look alone, for a tutorial
    void ShowADForGuide() const { ShowButton(AdOffer::TeamWork); }
    void HideADForGuide() const { anim->Play("GamesAD_Close"); }

    std::optional<AdOffer> adIndex;  ///< The offer on show.

private:
    void OnCreate() override;
    void OnEnable() override;
    void Tick() override;
    void OnBtnClick();
    void ShowButton(AdOffer offer) const;

    Ref<AdOffers> pool;
    Ref<Button> btn;
    Ref<Animator> anim;
    Seconds timer = 0;
    bool isCheck = false;
};

}  // namespace game
