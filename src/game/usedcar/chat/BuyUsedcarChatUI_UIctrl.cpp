/*
 * Runs two phone chats with a car's owner: the offer of a car, and the thanks that pay for taking
 * it. The offer's Init fills the reward labels, picks one of two scripts at random and starts the
 * chat; accepting leads to the check scene, cancelling closes the window. The thanks window types
 * two lines, fades in a reward card and pays when its button is pressed. Both windows take the sum
 * from the same Reward function, so the promise and the payment agree as long as they are given
 * the same id.
 */
#include "game/usedcar/chat/BuyUsedcarChatUI_UIctrl.h"

#include <cmath>
#include <memory>

#include "engine/core/Random.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UiTweens.h"
#include "game/data/GameDataMgr.h"
#include "game/data/tables/CarTables.h"
#include "game/framework/scene/GameMgr.h"
#include "game/framework/windows/Window.h"
#include "game/services/analytics/AnalyticsEvent.h"
#include "game/usedcar/market/AutomarketData.h"

namespace game {

namespace {

constexpr int kOffCars = 2;  ///< `BuyCarData::buylistType` of cars bought in the check scene.
constexpr std::string_view kNoTask = "999";
constexpr std::string_view kGold = "Sprite/New/Icon/GoldSmall_1.png";
constexpr float kRewardShare = 0.1f;  ///< Of the car's base price.

struct Line {
    int type = 0;
    std::string_view str;
};

// Type 1 lines are the owner's and type 2 lines the dealership's. The first script has six lines,
// so its seventh slot keeps an empty str, which Script reads as the end. The {0} is where the
// car's name goes.
constexpr Line kOffers[2][7] = {
    {{1, "老板，有空吗？"},
     {2, "你好，欢迎光临本店，请问有什么需要帮助的？"},
     {1, "是这样的，我们手上现在有一批<color=#4b5cc4><b>{0}</b></color>的车子需要急着出手。"},
     {1, "现在这批车已经在市面上挂了一段时间了，但是并没有多少人来询问。"},
     {2, "所以是想让我们车行吃下这批订单吗？"},
     {1, "是的，需要麻烦老板一点。我急需一笔钱，如果老板能吃下这批订单，我可以额外提供一定的金额作为酬劳。"}},
    {{1, "有人吗？"},
     {2, "欢迎光临，有什么可以帮助到你的？"},
     {1, "哦，我来卖车。"},
     {2, "嗯……看您也不缺钱，留着多好。"},
     {1, "别提了，我看着这些车就来气。"},
     {1, "我昨天开着它去山路聚会，被一辆面包车超车了。"},
     {1, "于是我对赛车失去了兴趣，想把他们都卖掉。如果你能达成我的愿望，我可以额外提供一定的金额作为酬劳。"}},
};
constexpr std::array<std::array<std::string_view, 2>, 2> kThanks{{
    {"怎么样，我这车有质量保障吧。", "这是你应得的酬劳。"},
    {"这下轻松了，接下来我要好好享受生活。", "这是说好的奖励，我转过来了。"},
}};

bool WarehouseIsFull() {
    return GameDataMgr::Instance().automarketData->IsFull();
}

std::string CarName(std::string_view id) {
    const AutoGuideConfig* car = GameConfigDataBase::GetConfigData<AutoGuideConfig>(std::string(id));
    return car != nullptr ? LanMgr::GetStr(car->Name) : std::string();
}

}  // namespace

// Takes a tenth of SellMoney and rounds up, so a price of 12345 gives 1234.5 and pays 1235. An id
// without a catalogue row pays 0.
std::int64_t BuyUsedcarChatUI_UIctrl::Reward(std::string_view id) {
    const AutoGuideConfig* car = GameConfigDataBase::GetConfigData<AutoGuideConfig>(std::string(id));
    if (car == nullptr) return 0;
    return static_cast<std::int64_t>(std::ceil(static_cast<float>(car->SellMoney) * kRewardShare));
}

// The index is not checked, so which has to be 0 or 1.
std::vector<ChatContent> BuyUsedcarChatUI_UIctrl::Script(int which, std::string_view carName) {
    std::vector<ChatContent> lines;
    for (const Line& line : kOffers[which]) {
        if (line.str.empty()) break;
        lines.push_back({line.type, LanMgr::GetStr(line.str, carName)});
    }
    return lines;
}

void BuyUsedcarChatUI_UIctrl::Init(std::string_view id) {
    carId = std::string(id);
    // The id counts from 1 and the index from 0: id "12" becomes 11, and OnSuer adds the 1 back
    // for the check scene.
    carIndex = std::atoi(carId.c_str()) - 1;
    type = 1;
    carNum = 1;
    const AssetPtr<Sprite> gold = GamePool::GetSprite(kGold);
    tipsRewardImg1->overrideSprite = gold;
    topRewardImg1->overrideSprite = gold;
    const std::string reward = std::to_string(Reward(carId));
    tipsRewardText1->text = reward;
    topRewardText1->text = reward;
    tipsReward2->SetActive(false);
    topReward2->SetActive(false);
    titleText->text = LanMgr::GetStr("车主来电");
    currentChat = Script(Random::Range(0, 2), CarName(carId));
    // Index of the last line, 5 for the six-line script and 6 for the seven-line one.
    tarIndex = static_cast<int>(currentChat.size()) - 1;
    StartTask(IE_ShowReward());
    AnalyticsEvent::event_recycling_click();
    AnalyticsEvent::UsedCarActs();
}

void BuyUsedcarChatUI_UIctrl::OnSuer() {
    if (accepted || IsClosing()) return;
    // Set before the scene change, so a second press, or a cancel while the check scene is being
    // entered, does nothing.
    accepted = true;
    SoundMgr::PlaySound(Sound::Button);
    // The window is not closed here but by the callback handed over with the request.
    GameMgr::Instance().EnterCheckUsedCar({carIndex + 1, kOffCars, std::string(kNoTask)},
                                          {this, [this] { Close(); }});
    AnalyticsEvent::event_recycling_success();
}

void BuyUsedcarChatUI_UIctrl::OnCancel() {
    if (accepted || IsClosing()) return;
    SoundMgr::PlaySound(Sound::Button);
    Close();
    AnalyticsEvent::event_recycling_quit(WarehouseIsFull());
}

// Only brings up the leave prompt; the chat itself stays open.
void BuyUsedcarChatUI_UIctrl::OnClose() {
    SoundMgr::PlaySound(Sound::Button);
    ShowTipsLeave(true);
}

// Going back plays the click and leaves the chat where it is.
void BuyUsedcarChatUI_UIctrl::OnBack() {
    SoundMgr::PlaySound(Sound::Button);
}

void BuyUsedcarChatUI_UIctrl::OnTipsLeaveCancel() {
    if (IsClosing()) return;
    PhoneChatUIBase::OnTipsLeaveCancel();
    AnalyticsEvent::event_recycling_exit(WarehouseIsFull());
}

// An unknown id leaves the car's picture and name as they were and makes the reward 0, but the
// thanks still play.
void BuyUsedcarSuccessUI_UICtrl::Init(std::string_view id) {
    carId = std::string(id);
    rewardGroup->GetNode().SetActive(false);
    doneTitle->SetActive(true);
    if (const AutoGuideConfig* car = GameConfigDataBase::GetConfigData<AutoGuideConfig>(carId)) {
        doneCar->overrideSprite = GamePool::GetSprite("SpriteNew/IconCar/" + car->PicName + ".png");
        doneCarName->text = LanMgr::GetStr(car->Name);
    }
    titleText->text = LanMgr::GetStr("车主来电");
    rewardNum = BuyUsedcarChatUI_UIctrl::Reward(carId);
    carNum = 1;
    type = 1;
    StartTask(Showing(kThanks[Random::Range(0, 2)]));
}

// Types the lines one after the other: each pass creates its own flag, which the bubble's
// completion sets, and waits frame by frame until it is true. The card and its button follow only
// after the last line is whole.
Task BuyUsedcarSuccessUI_UICtrl::Showing(std::array<std::string_view, 2> lines) {
    co_await Wait(1);
    ShowTargetPanel(1);
    co_await Wait(1);
    for (std::size_t line = 0; line < lines.size(); ++line) {
        if (line > 0) co_await Wait(0.5f);
        // The flag outlives this task: the line may end typing after the window has stopped it.
        const auto typed = std::make_shared<bool>(false);
        NpcChat(lines[line], {this, [typed] { *typed = true; }});
        while (!*typed) co_await NextFrame();
    }
    CanvasGroup& group = rewardPanel->GetOrAdd<CanvasGroup>();
    // Made transparent before the panel is activated below, so that it fades in rather than
    // flashing up at full strength.
    group.alpha = 0;
    tipsReward2->SetActive(false);
    tipsRewardText1->text = std::to_string(rewardNum);
    tipsRewardImg1->overrideSprite = GamePool::GetSprite(kGold);
    // Moved in as the last child of the scroll content, the card sits under the chat lines like
    // one more message, and the scroll update then brings it into view.
    rewardPanel->SetParent(scrollContent);
    rewardPanel->SetLocalScale(1);
    rewardPanel->SetAsLastSibling();
    rewardPanel->SetActive(true);
    UpdateScrollRect();
    TweenAlpha(group, 1, 0.3f);
    co_await Wait(0.3f);
    thanksBtn->GetNode().SetActive(true);
    // The listener is added only now, after the fade, so the reward can't be collected while the
    // card is still appearing.
    AddButtonListener(*thanksBtn, &BuyUsedcarSuccessUI_UICtrl::OnThanks);
}

void BuyUsedcarSuccessUI_UICtrl::OnThanks() {
    if (thanked || IsClosing()) return;
    thanked = true;
    // The panel's position is read for the award animation before Close is called, and the thanked
    // flag keeps a double press from paying twice.
    UIMgr::Instance().AwardAnim(AWARD_TYPE::MONEY, rewardNum, rewardPanel->Position());
    Close();
    AnalyticsEvent::event_recycling_reward(std::to_string(rewardNum));
}

}  // namespace game
