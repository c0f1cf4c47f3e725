/*
 * Plays a scripted phone conversation line by line and ends it in a decision. OnCreate hides the
 * home screen's normal UI and wires the buttons to virtual handlers; Close brings that UI back.
 * StartChat launches IE_StartChat, which after a short pause turns the line at chatIndex into
 * either the other party's bubble or the label of the player's button. The completion of a bubble
 * calls NextChat, which steps chatIndex and launches the next line until tarIndex is passed. Then
 * the decision buttons and the card of the wanted car appear.
 */
#include "game/usedcar/chat/PhoneChatUIBase.h"

#include "engine/ui/CanvasGroup.h"
#include "game/data/GameDataMgr.h"
#include "game/data/tables/CarTables.h"
#include "game/framework/core/EngineExtension.h"
#include "game/framework/widgets/PointerTrigger.h"
#include "game/framework/windows/HomeScreen.h"
#include "game/framework/windows/Window.h"
#include "game/usedcar/chat/Dialog.h"
#include "game/usedcar/orders/UsedCarBusinessData.h"

namespace game {

namespace {

constexpr std::string_view kWaiting = "......";

}  // namespace

void PhoneChatUIBase::OnCreate() {
    PhoneBase::OnCreate();
    rewardPanel = View("Content/RewardPanel");
    rewardGroup = View("Content/Phone/RewardGroup").GetOrAdd<CanvasGroup>();
    Bind(titleText, "Content/Phone/NameText");
    Bind(closeBtn, "Content/Phone/BgTittle/Close");
    Bind(closeBtn1, "Content/Phone/Close");
    Bind(backBtn, "Content/Phone/ReturnButton");
    Bind(cancelBtn, "Content/Phone/Buttons/cancleBtn");
    Bind(tipsLeaveContinueBtn, "Content/TipsChooseUI/Content/OkButton");
    Bind(tipsLeaveCancelBtn, "Content/TipsChooseUI/Content/CancelButton");
    Bind(continueBtn, "Content/Phone/Buttons/ContinueBtn");
    Bind(giveupBtn, "Content/Phone/Buttons/GiveupBtn");
    Bind(adBtn, "Content/Phone/Buttons/ADBtn");
    Bind(failBtn, "Content/Phone/Buttons/FailBtn");
    Bind(chatBtn, "Content/Phone/Buttons/nextBtn");
    Bind(suerBtn, "Content/Phone/Buttons/sureBtn");
    Bind(tipsRewardImg1, "Content/RewardPanel/Reward1/Image");
    Bind(tipsRewardImg2, "Content/RewardPanel/Reward2/Image");
    Bind(topRewardImg1, "Content/Phone/RewardGroup/Reward1/Image");
    Bind(topRewardImg2, "Content/Phone/RewardGroup/Reward2/Image");
    Bind(tipsRewardText1, "Content/RewardPanel/Reward1/Text");
    Bind(tipsRewardText2, "Content/RewardPanel/Reward2/Text");
    Bind(topRewardText1, "Content/Phone/RewardGroup/Reward1/Text");
    Bind(topRewardText2, "Content/Phone/RewardGroup/Reward2/Text");
    Bind(playerChatText, "Content/Phone/Buttons/nextBtn/Text");
    Bind(timeText, "Content/TargetPanel/TimeLimitText");
    Bind(tipsReward2, "Content/RewardPanel/Reward2");
    Bind(topReward2, "Content/Phone/RewardGroup/Reward2");
    Bind(tipsLeavePanel, "Content/TipsChooseUI");
    Bind(doneTitle, "Content/Phone/Done");
    Bind(doneCar, "Content/Phone/Done/Image");
    Bind(doneCarName, "Content/Phone/Done/NameText");
    Bind(castMoney, "Content/CarCastMoney");
    Bind(castText, "Content/CarCastMoney/Reward/Text");
    Bind(thanksBtn, "Content/Phone/Buttons/ThanksBtn");

    // The reward row stays invisible until IE_ShowReward hands its group to IE_DropIn, which fades
    // it in.
    rewardGroup->alpha = 0;
    // These belong to later steps: PlayerWait shows the chat button and NextChat the cancel and
    // sure buttons, while nothing in this class shows the continue and give-up buttons again.
    for (const Ref<Button>& hidden : {cancelBtn, chatBtn, suerBtn, continueBtn, giveupBtn}) {
        hidden->GetNode().SetActive(false);
    }
    // Through the virtual slots, so that a window's own answer runs.
    AddButtonListener(*closeBtn, [this] { OnClose(); });
    AddButtonListener(*closeBtn1, [this] { OnClose(); });
    AddButtonListener(*backBtn, [this] { OnBack(); });
    AddButtonListener(*cancelBtn, [this] { OnCancel(); });
    AddButtonListener(*chatBtn, [this] { OnChat(); });
    AddButtonListener(*suerBtn, [this] { OnSuer(); });
    AddButtonListener(*adBtn, [this] { OnADContinueTask(); });
    AddButtonListener(*failBtn, [this] { OnFail(); });
    SoundMgr::PlaySound(Sound::Button);
    HomeScreen::HideNomalUI();
}

void PhoneChatUIBase::Close() {
    // Pairs with HideNomalUI in OnCreate. A repeated call while the window is already closing
    // returns before it touches the home screen.
    if (IsClosing()) return;
    HomeScreen::ShowNomalUI();
    PhoneBase::Close();
}

void PhoneChatUIBase::RemoveEvent() {
    PhoneBase::RemoveEvent();
    for (const Ref<Button>& button :
         {closeBtn, closeBtn1, backBtn, cancelBtn, suerBtn, chatBtn, tipsLeaveCancelBtn, tipsLeaveContinueBtn,
          continueBtn, giveupBtn, failBtn, adBtn, thanksBtn}) {
        if (button) button->RemoveAllListeners();
    }
}

void PhoneChatUIBase::StartChat() {
    // A window with a script begins it at its first line once the reward has dropped in.
    if (!currentChat.empty() && !script.IsRunning()) script = StartTask(IE_StartChat());
}

// The base answer to this and the next buttons is the sound alone. It does not call Close, so a
// window whose button should do more overrides the handler.
void PhoneChatUIBase::OnClose() {
    SoundMgr::PlaySound(Sound::Button);
}

void PhoneChatUIBase::OnBack() {
    SoundMgr::PlaySound(Sound::Button);
}

void PhoneChatUIBase::OnCancel() {
    SoundMgr::PlaySound(Sound::Button);
}

void PhoneChatUIBase::OnSuer() {
    SoundMgr::PlaySound(Sound::Button);
}

void PhoneChatUIBase::OnADContinueTask() {
    SoundMgr::PlaySound(Sound::Button);
}

void PhoneChatUIBase::OnFail() {
    SoundMgr::PlaySound(Sound::Button);
}

void PhoneChatUIBase::OnChat() {
    // The button is the player's only while it waits for the line; a second press says nothing.
    if (!chatBtn->interactable || chatIndex >= static_cast<int>(currentChat.size())) return;
    // Must come before the bubble: while the line is being typed, a second press then fails the
    // check above instead of sending the line twice and stepping chatIndex twice.
    ChatBtnEnable(false);
    PlayerChat(currentChat[chatIndex].str, {this, [this] { NextChat(); }});
    SoundMgr::PlaySound(Sound::Button);
}

void PhoneChatUIBase::OnTipsLeaveCancel() {
    HomeScreen::ShowNomalUI();
    Close();
    SoundMgr::PlaySound(Sound::Button);
    EventMgr::Instance().DispatchEvent(EventName::UPDATE_VIPVISITOR_STAYTIME, true);
}

// StartChat waits for the whole drop-in, so the first line never competes with the flying panel.
// It is virtual, so a window can begin differently here.
Task PhoneChatUIBase::IE_ShowReward() {
    co_await IE_DropIn(rewardPanel, Ref<Node>(rewardGroup->GetNode()), rewardGroup);
    StartChat();
}

Task PhoneChatUIBase::IE_StartChat() {
    co_await Wait(0.5f);
    // An empty or finished script ends here without a bubble, and so without a further NextChat.
    if (chatIndex >= static_cast<int>(currentChat.size())) co_return;
    // Taken after the pause and not held across another one, so a script replaced during the pause
    // cannot leave this reference dangling.
    const ChatContent& line = currentChat[chatIndex];
    if (line.type == ChatContent::kOtherParty) {
        PlayerWait();
        NpcChat(line.str, {this, [this] { NextChat(); }});
    } else {
        // The player's line is only offered here. It becomes a bubble when OnChat runs, and that
        // bubble's completion moves the script on.
        ChatBtnEnable(true);
        playerChatText->text = LanMgr::GetStr(line.str);
    }
}

// Keeps the button in view but dead, with dots for a label, while the other party is typing.
void PhoneChatUIBase::PlayerWait() {
    ChatBtnEnable(false);
    chatBtn->GetNode().SetActive(true);
    playerChatText->text = kWaiting;
}

// Switches the click, the press trigger and the grey face together, so the button never looks
// alive while it ignores presses. The trigger and the image are optional on the node.
void PhoneChatUIBase::ChatBtnEnable(bool enabled) {
    chatBtn->interactable = enabled;
    if (const Ref<PointerTrigger> press = chatBtn->GetNode().Get<PointerTrigger>())
        press->SetEnabled(enabled);
    if (const Ref<Image> face = chatBtn->GetNode().Get<Image>()) face->grey = !enabled;
}

void PhoneChatUIBase::NextChat() {
    chatIndex += 1;
    if (chatIndex <= tarIndex) {
        script = StartTask(IE_StartChat());
        return;
    }
    chatBtn->GetNode().SetActive(false);
    cancelBtn->GetNode().SetActive(true);
    suerBtn->GetNode().SetActive(true);
    ShowTargetPanel(0);
}

void PhoneChatUIBase::ShowTargetPanel(int state) {
    StartTask(IE_ShowTargetPanel(state));
}

Task PhoneChatUIBase::IE_ShowTargetPanel(int state) {
    // An id without a catalogue row gives a null pointer: the card then has an empty name and
    // keeps the picture it had.
    const AutoGuideConfig* car = GameConfigDataBase::GetConfigData<AutoGuideConfig>(carId);
    const std::string name = car != nullptr ? LanMgr::GetStr(car->Name) : std::string();
    std::string text = LanMgr::GetStr(type != 0 ? "回收{0}辆：{1}" : "帮忙收购{0}辆：{1}", carNum, name);
    // data is empty for an owner's offer, hence the test before its type. The limit is divided as
    // a whole number, so 600 shows 10 minutes and 90 shows 1.
    if (data && data->type == UsedCarBusinessData::BusinessType::TIMELIMIT_BUY) {
        text +=
            "\n<color=#F18075><b>" + LanMgr::GetStr("限时：{0}分钟", data->limitTime / 60) + "</b></color>";
        if (data->state == BusinessItemData::State::TIME) {
            timeText->GetNode().SetActive(true);
            timeText->text = LanMgr::GetStr("剩余时间：{0}", EngineExtension::ToTimeMMSS(data->refreshTime));
        }
    }
    SetText("Content/TargetPanel/Text", std::move(text));
    if (car != nullptr) {
        View<Image>("Content/TargetPanel/Image").overrideSprite =
            GamePool::GetSprite("SpriteNew/IconCar/" + car->PicName + ".png");
    }
    Node& panel = View("Content/TargetPanel");
    // As the last child of the column the card stands below the newest bubble. It is active before
    // UpdateScrollRect, so the scroll has the card to move to.
    panel.SetParent(scrollContent);
    panel.SetAsLastSibling();
    panel.SetActive(true);
    UpdateScrollRect();
    co_await Wait(0.5f);
    SetTargetState(state);
}

// State 0 matches neither test and hides both marks, so a card used before goes back to plain.
void PhoneChatUIBase::SetTargetState(int state) {
    View("Content/TargetPanel/SuccessText").SetActive(state == 1);
    View("Content/TargetPanel/FailText").SetActive(state == -1);
}

void PhoneChatUIBase::ShowTipsLeave(bool show) {
    if (show) {
        tipsLeavePanel->SetActive(true);
        if (const Ref<Animator> clips = tipsLeavePanel->Get<Animator>()) clips->Play("OpenUI_Item");
        // Each showing adds its listeners afresh. Without the removal a second showing would stack
        // them, and one press would run the answers twice.
        tipsLeaveContinueBtn->RemoveAllListeners();
        tipsLeaveCancelBtn->RemoveAllListeners();
        AddButtonListener(*tipsLeaveContinueBtn, [this] {
            SoundMgr::PlaySound(Sound::Button);
            ShowTipsLeave(false);
        });
        AddButtonListener(*tipsLeaveCancelBtn, [this] { OnTipsLeaveCancel(); });
        return;
    }
    StartTask(IE_HideTipsLeave());
}

Task PhoneChatUIBase::IE_HideTipsLeave() {
    // The listeners go first, so a press during the closing clip has no effect; the panel itself
    // is switched off only after the half second left for the clip.
    tipsLeaveContinueBtn->RemoveAllListeners();
    tipsLeaveCancelBtn->RemoveAllListeners();
    if (const Ref<Animator> clips = tipsLeavePanel->Get<Animator>()) clips->Play("CloseUI_Item");
    co_await Wait(0.5f);
    tipsLeavePanel->SetActive(false);
}

}  // namespace game
