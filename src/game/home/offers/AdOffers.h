#pragma once

#include "game/framework/windows/UICtrl.h"
#include "game/home/offers/AdOffer.h"

namespace game {

class HomeADButton;

/// The two rotating offer buttons, and the pool from which they draw so as never to show the same offer.
class AdOffers : public UICtrl {
public:
    void SetIsCheckAD(bool on) const;
    /// Opens team work and double checkout, which go well with a convoy.
    void ShowConvoyOffers();

    /// Takes a random offer out of the pool; none when it is empty.
    std::optional<AdOffer> GetADIndex();
    AdOffer GetADIndex(AdOffer wanted);
    /// Puts an offer back.
    void RemoveADIndex(AdOffer offer) { adPool.push_back(offer); }

    Ref<HomeADButton> homeADButton1;
    Ref<HomeADButton> homeADButton2;

private:
    void OnCreate() override;

    std::vector<AdOffer> adPool{AdOffer::Investor, AdOffer::TeamWork, AdOffer::DoubleCheckout};
};

}  // namespace game
