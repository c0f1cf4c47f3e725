#pragma once

#include "engine/ui/Text.h"
#include "game/framework/windows/UICtrl.h"

namespace game {

/// The sponsor's offer: three times the workshop's average takings and 600 more, paid after a video.
/// Either way the sponsor leaves.
class GiftMoney_UICtrl : public UICtrl {
public:
    static constexpr int kAverages = 3;
    static constexpr std::int64_t kBonus = 600;

    static GiftMoney_UICtrl& Open();
    /// `money` is the sponsor's configured amount, which does not set the pay.
    void Init(std::int64_t money);
    std::int64_t MoneyNum() const { return moneyNum; }
    /// Sends the sponsor away, paid or not.
    void Close() override;

private:
    static constexpr float kLightTurn = 15;  ///< Degrees a second.

    void OnCreate() override;
    void Tick() override;
    void ADGet();
    void ShowADCallback();
    void GetRward(std::int64_t num);
    void OnGiveUp();

    Ref<Text> moneyText;
    Ref<Text> revenueText;
    Ref<Text> descText;
    Ref<Node> lightImage;
    Ref<Node> starGo;
    std::int64_t moneyNum = 0;
};

}  // namespace game
