#pragma once

#include "game/framework/windows/UICtrl.h"
#include "game/home/offers/AdOffer.h"

namespace game {

/// Offers one of the two ad buffs, with a bar that fills while the offer lasts.
class AD_BuffUI_UICtrl : public UICtrl {
public:
    /// `selectcallBack` runs when the video has been watched, even if the window has lapsed meanwhile.
    void Init(AdBuffType type, Seconds time, Action selectcallBack, Action onClose);
    void Close() override;

private:
    void OnCreate() override;
    void Tick() override;
    void AdBtn();

    Ref<Node> bar;
    AdBuffType curType = AdBuffType::None;
    Seconds times = 0;
    Seconds maxTime = 0;
    Action callBack;
    Action closeCallBack;
};

}  // namespace game
