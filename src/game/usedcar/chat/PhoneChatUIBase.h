#pragma once

#include "game/usedcar/chat/PhoneBase.h"

namespace engine {
class CanvasGroup;
class Image;
class Text;
}  // namespace engine

namespace game {

struct BusinessItemData;

/// One line of a fixed script.
struct ChatContent {
    static constexpr int kOtherParty = 1;
    static constexpr int kPlayer = 2;

    int type = kOtherParty;
    std::string str;  ///< A text key.
};

/// A phone chat that plays a fixed script: the other party's lines by themselves, the player's on the
/// chat button, then the decision. It also has the reward preview, the target car's card and the box
/// that asks before the player leaves. Windows override the buttons they answer.
class PhoneChatUIBase : public PhoneBase {
public:
    virtual void StartChat();
    virtual void OnClose();
    virtual void OnBack();
    virtual void OnCancel();
    virtual void OnChat();
    virtual void OnSuer();
    virtual void OnADContinueTask();
    virtual void OnFail();
    /// The leave button of the box: home screen, close.
    virtual void OnTipsLeaveCancel();
    /// The home screen comes back whichever way the chat closes.
    void Close() override;

    /// The card of the car wanted: 0 plain, 1 done, -1 failed.
    void ShowTargetPanel(int state);
    void SetTargetState(int state);
    void ShowTipsLeave(bool show);

    int ChatIndex() const { return chatIndex; }

protected:
    void OnCreate() override;
    void RemoveEvent() override;

    /// The large reward drops in, flies to the phone's reward row, and the chat starts.
    Task IE_ShowReward();
    Task IE_StartChat();
    void PlayerWait();
    void ChatBtnEnable(bool enabled);
    void NextChat();

    Ref<Node> rewardPanel;
    Ref<CanvasGroup> rewardGroup;
    std::shared_ptr<BusinessItemData> data;  ///< The order shown; none for an owner's offer.
    Ref<Text> titleText;
    Ref<Button> closeBtn, closeBtn1, backBtn, cancelBtn, tipsLeaveContinueBtn, tipsLeaveCancelBtn,
        continueBtn, giveupBtn, adBtn, failBtn, chatBtn, suerBtn, thanksBtn;
    Ref<Image> tipsRewardImg1, tipsRewardImg2, topRewardImg1, topRewardImg2;
    Ref<Text> tipsRewardText1, tipsRewardText2, topRewardText1, topRewardText2;
    Ref<Text> playerChatText;
    Ref<Text> timeText;
    Ref<Node> tipsReward2, topReward2;
    std::vector<ChatContent> currentChat;
    int chatIndex = 0;
    int tarIndex = 0;  ///< The last line before the decision.
    Ref<Node> tipsLeavePanel;
    Ref<Node> doneTitle;
    Ref<Image> doneCar;
    Ref<Text> doneCarName;
    Ref<Node> castMoney;
    Ref<Text> castText;
    std::string carId;  ///< The catalogue id.
    int carNum = 1;
    int type = 0;  ///< 0: the player collects cars for a client; else takes them off an owner's hands.

private:
    Task IE_ShowTargetPanel(int state);
    Task IE_HideTipsLeave();

    TaskHandle script;
};

}  // namespace game
