#pragma once

#include "game/framework/windows/UICtrl.h"
#include "game/home/offers/AdOffer.h"

namespace game {

/// Presents one of the four ad offers, and grants it after the video.
class AD_Popup_UICtrl : public UICtrl {
public:
    /// With the click of the button that leads here.
    static void Open(AdOffer offer);

    void Init(AdOffer offer);
    /// Without the video, this declines the offer, whoever closes it.
    void Close() override;

private:
    void OnCreate() override;
    void OnYesBtn();
    void OnNoBtn();
    void Present(std::string title, std::string description, std::string reward) const;
    /// `popup` may have been closed during the video.
    static void GetReward(AdOffer offer, std::int64_t money, Vec3 from, Ref<AD_Popup_UICtrl> popup);

    AdOffer ADType = AdOffer::Investor;
    std::int64_t moneyNum = 0;  ///< Fixed when the popup opens.
    bool isGranted = false;
};

}  // namespace game
