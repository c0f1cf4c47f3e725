#pragma once

#include "game/usedcar/chat/PhoneChatUIBase.h"

namespace game {

/// An owner who asks the player to take a car off their hands, for a payment on top. Accepting
/// leads to the check scene, outside the story.
class BuyUsedcarChatUI_UIctrl : public PhoneChatUIBase {
public:
    void Init(std::string_view id);

    void OnClose() override;
    void OnBack() override;
    void OnCancel() override;
    void OnSuer() override;
    void OnTipsLeaveCancel() override;

    /// What the owner pays for a car taken off their hands, promised here and paid by the thanks.
    static std::int64_t Reward(std::string_view id);
    /// The two scripts, translated, with the car's name filled in.
    static std::vector<ChatContent> Script(int which, std::string_view carName);

    int CarIndex() const { return carIndex; }

private:
    int carIndex = 0;  ///< The catalogue row.
    bool accepted = false;
};

/// The owner's thanks after such a purchase, and the promised payment.
class BuyUsedcarSuccessUI_UICtrl : public PhoneChatUIBase {
public:
    void Init(std::string_view id);
    void OnThanks();

    std::int64_t RewardNum() const { return rewardNum; }

private:
    Task Showing(std::array<std::string_view, 2> lines);

    std::int64_t rewardNum = 0;
    bool thanked = false;
};

}  // namespace game
