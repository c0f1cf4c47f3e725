/*
 * Plays a story chat on the phone and settles its reward. Init picks the task and builds the
 * playback. Before the deal, DropIn, FirstLine and Playback say the lines, stop at a choice until
 * Select starts them again, and end with the button that takes the player to the car check. After
 * the deal, AfterChat says the closing lines, fills the star card and shows the reward panel. One
 * coroutine at a time, held in `running`, drives the chat, and Close pays a reward still owed
 * before it stops the tasks.
 */
#include "game/usedcar/chat/BusinessBuyChatUI_UICtrl.h"

#include <memory>

#include "engine/ui/CanvasGroup.h"
#include "game/business/carshow/CarShowData.h"
#include "game/data/GameDataMgr.h"
#include "game/data/tables/CarTables.h"
#include "game/framework/core/EngineExtension.h"
#include "game/framework/scene/GameMgr.h"
#include "game/framework/scene/Tutorials.h"
#include "game/framework/windows/HomeScreen.h"
#include "game/framework/windows/Window.h"
#include "game/services/analytics/AnalyticsEvent.h"
#include "game/usedcar/chat/CarBook.h"
#include "game/usedcar/chat/Dialog.h"
#include "game/usedcar/story/TaskData.h"

namespace game {

namespace {

constexpr int kFiveStars = 5;

std::string CarIcon(const AutoGuideConfig& car) {
    return "SpriteNew/IconCar/" + car.PicName + ".png";
}

std::string Plus(std::int64_t amount) {
    return "+" + std::to_string(amount);
}

// Turns the tables' text columns into numbers. Empty text, text that doesn't start with a number
// and values out of range all give 0, while trailing text is ignored: "12a" gives 12.
std::int64_t Number(const std::string& text) {
    try {
        return std::stoll(text);
    } catch (const std::exception&) {
        return 0;
    }
}

// A card belongs to the task when its TaskId equals the task's CarId, not the task's own id.
// InitMainPlot closes the window when no card matches.
bool HasCandidates(const TaskConfig& task) {
    return std::ranges::any_of(
        GameConfigDataBase::GetConfigDatas<TaskCardInfoConfig>(),
        [&](const TaskCardInfoConfig* card) { return Number(card->TaskId) == task.CarId; });
}

}  // namespace

void BusinessBuyChatUI_UICtrl::OnCreate() {
    PhoneBase::OnCreate();
    rewardPanel = View("Content/RewardPanel");
    rewardGroup = rewardPanel->GetOrAdd<CanvasGroup>();
    carTitleGroup = View("Content/Phone/CarTitle");
    Bind(carTitleText, "Content/Phone/CarTitle/Text");
    Bind(targetImg, "Content/TargetPanel/Image");
    Bind(targetChatImg, "Content/TargetPanelChat/Image");
    tipsClose = View("Content/TipsChooseUI");
    okBtn = View("Content/Phone/Buttons/OKBtn");
    cancelBtn = View("Content/Phone/Buttons/cancleBtn");
    collectBtn = View("Content/Phone/Buttons/CollectBtn");
    selectOne = View("Content/Phone/Buttons/SelectOne");
    selectTwo = View("Content/Phone/Buttons/SelectTwo");
    Bind(nameText, "Content/Phone/NameText");
    Bind(mainPoltNameText, "Content/Phone/mainPoltNameText");
    addUI = View("Content/AddUI");

    AddButtonListener("Content/Phone/ReturnButton", &BusinessBuyChatUI_UICtrl::OnBack);
    AddButtonListener("Content/Phone/BgTittle/Close", &BusinessBuyChatUI_UICtrl::OnClose);
    AddButtonListener("Content/TipsChooseUI/Content/CancelButton", &BusinessBuyChatUI_UICtrl::OnGiveUp);
    AddButtonListener("Content/TipsChooseUI/Content/OkButton", &BusinessBuyChatUI_UICtrl::OnContinue);
    AddButtonListener("Content/Phone/Buttons/cancleBtn", &BusinessBuyChatUI_UICtrl::OnCancel);
    AddButtonListener("Content/Phone/Buttons/OKBtn", &BusinessBuyChatUI_UICtrl::OnOk);
    SoundMgr::PlaySound(Sound::Button);
    // The flag is only stored here; Say hands it to the next line that is said with `flags` set.
    Listen(EventName::UPDATEISDIALOGOVERBASE, [this](bool over) { isPreDialogOverText = over; });
    HomeScreen::HideNomalUI();
}

int BusinessBuyChatUI_UICtrl::ChatTask(DealState dealState) {
    const TaskData& story = *GameDataMgr::Instance().taskData;
    // The chat after a deal belongs to the task before the one the story stands at: with taskId 6
    // it is task 5.
    int task = dealState == DealState::After ? story.taskId - 1 : story.GetCurrentTaskID();
    const auto& lines = GameConfigDataBase::GetConfigDatas<TaskDialogConfig>();
    if (!lines.empty()) {
        // The last row is taken to hold the highest task, so the table has to be in order of task.
        // If it ends at 40, a story at 41 repeats chat 40.
        const int last = static_cast<int>(Number(lines.back()->TaskId));
        task = std::min(task, last);
    }
    return task;
}

// The base amounts are due for any star count, and the additional ones for exactly five. With
// Money 100 and AdditionalMoney 50, five stars give 150 and four give 100.
std::pair<std::int64_t, std::int64_t> BusinessBuyChatUI_UICtrl::Reward(const TaskConfig& task, int stars) {
    std::int64_t money = task.Money;
    std::int64_t popularity = task.Exp;
    if (stars == kFiveStars) {
        money += task.AdditionalMoney;
        popularity += Number(task.AdditionalExp);
    }
    return {money, popularity};
}

void BusinessBuyChatUI_UICtrl::Init(std::string_view carId, TaskTypeEnum type, DealState state) {
    dealState = state;
    Bind(Reward1, "Content/Phone/Reward1");
    Bind(Reward2, "Content/Phone/Reward2");
    Bind(textMoney, "Content/Phone/Reward1/Text");
    Bind(textExp, "Content/Phone/Reward2/Text");
    config = GameConfigDataBase::GetConfigData<AutoGuideConfig>(std::string(carId));
    currentTaskType = type;
    if (type == TaskTypeEnum::MainPlot) return InitMainPlot();
    // TODO(usedcar): the owner trade for a VIP order, with Entrust and Trade
    Close();
}

void BusinessBuyChatUI_UICtrl::InitMainPlot() {
    const int task = ChatTask(dealState);
    playback.emplace(
        BusinessBuyChatData::MainPlot(GameConfigDataBase::GetConfigDatas<TaskDialogConfig>(), task));
    configTask = GameConfigDataBase::GetConfigData<TaskConfig>(task);
    // The rows are dereferenced from here on, so the window closes if either is missing or no card
    // fits the task. After a deal, Close still settles an owed reward as long as the task row was
    // found.
    if (configTask == nullptr || config == nullptr || !HasCandidates(*configTask)) return Close();

    const AssetPtr<Sprite> icon = GamePool::GetSprite(CarIcon(*config));
    targetImg->overrideSprite = icon;
    targetChatImg->overrideSprite = icon;
    View<Image>("Content/Phone/CarTitle/Image").overrideSprite = icon;
    carTitleText->text = LanMgr::GetStr(configTask->Name);
    nameText->GetNode().SetActive(false);
    mainPoltNameText->GetNode().SetActive(true);
    mainPoltNameText->text = LanMgr::GetStr(playback->Chat().npcName);
    textMoney->text = Plus(configTask->Money);
    textExp->text = Plus(configTask->Exp);
    // Both stay hidden until FirstLine shows them.
    Reward1->SetActive(false);
    Reward2->SetActive(false);

    if (dealState == DealState::Before) {
        addUI->SetActive(false);
        SetText("Content/RewardPanel/Reward1/Text", textMoney->text);
        SetText("Content/RewardPanel/Reward2/Text", textExp->text);
        AddButtonListener(*selectOne->Get<Button>(), &BusinessBuyChatUI_UICtrl::SelectOne);
        AddButtonListener(*selectTwo->Get<Button>(), &BusinessBuyChatUI_UICtrl::SelectTwo);
        // Hidden until the playback reaches its Collect step, where ShowCollect brings it up.
        collectBtn->SetActive(false);
        AddButtonListener(*collectBtn->Get<Button>(), &BusinessBuyChatUI_UICtrl::OnCollectCar);
        running = StartTask(DropIn());
    } else if (dealState == DealState::After) {
        // The card lists the base and the bonus apart, so the base is subtracted again: 150 in all
        // with a base of 100 leaves "+50". The five-star amounts are filled in for now; AfterChat
        // replaces them when fewer stars were won.
        const auto [money, popularity] = Reward(*configTask, kFiveStars);
        SetText("Content/AddUI/Content/RewardMoney/Text", Plus(configTask->Money));
        SetText("Content/AddUI/Content/RewardExp/Text", Plus(configTask->Exp));
        SetText("Content/AddUI/Content/Reward1/Text", Plus(money - configTask->Money));
        SetText("Content/AddUI/Content/Reward2/Text", Plus(popularity - configTask->Exp));
        addUI->SetActive(false);
        AddButtonListener("Content/AddUI/Content/ComfireButton", &BusinessBuyChatUI_UICtrl::OnComfirm);
        running.Stop();
        running = StartTask(AfterChat());
    }
}

Task BusinessBuyChatUI_UICtrl::DropIn() {
    co_await IE_DropIn(rewardPanel, Reward1, rewardGroup);
    co_await FirstLine();
}

// The speaker's name "Me" puts the line on the player's side, and any other name on the other.
// With `flags` false, as AfterChat calls it, both state flags are passed as false.
Dialog& BusinessBuyChatUI_UICtrl::Say(const TaskDialogConfig& row, std::string_view text, Action completion,
                                      bool flags) {
    const bool over = flags && isPreDialogOverText;
    const bool last = flags && isLastDialog;
    if (row.Name == "Me") return PlayerChat(text, std::move(completion), over, last, row.NpcPic);
    return NpcChat(text, std::move(completion), over, last, row.NpcPic);
}

Task BusinessBuyChatUI_UICtrl::FirstLine() {
    Reward1->SetActive(true);
    Reward2->SetActive(true);
    if (const TaskDialogConfig* first = playback->TakeFirst()) {
        // The flag outlives this task: the line may end typing after the window has stopped it.
        const auto typed = std::make_shared<bool>(false);
        Say(*first, first->Content, {this, [typed] { *typed = true; }}, true);
        while (!*typed) co_await NextFrame();
    }
    co_await Playback();
}

Task BusinessBuyChatUI_UICtrl::Playback() {
    co_await Wait(1);
    while (true) {
        const MainPlotPlayback::Step step = playback->Next();
        switch (step.kind) {
            case MainPlotPlayback::Step::Say: {
                // Set before Say, which reads the member to mark the last line.
                isLastDialog = step.isLast;
                // A row with a CarId gets the car's translated name as an argument for its text.
                const std::string text = !step.row->CarId.empty() && config != nullptr
                                             ? LanMgr::GetStr(step.row->Content, LanMgr::GetStr(config->Name))
                                             : LanMgr::GetStr(step.row->Content);
                const float length = static_cast<float>(EngineExtension::ExcludeRichLength(text));
                // The wait follows the visible length, so rich-text tags don't stretch it. At a
                // speed of 10 characters per second, a line of 20 would take 2 + 0.5 seconds here
                // and 0.5 more below, 3 in all. A negative length counts as 1 second.
                const Seconds chatTime = length < 0 ? 1 : length / Dialog::kCharactersPerSecond + 0.5f;
                Say(*step.row, text, {}, true);
                co_await Wait(chatTime + 0.5f);
                break;
            }
            case MainPlotPlayback::Step::Choose:
                selectOne->SetActive(true);
                selectTwo->SetActive(true);
                selectOne->At<Text>("Text").text = LanMgr::GetStr(step.optionOne);
                selectTwo->At<Text>("Text").text = LanMgr::GetStr(step.optionTwo);
                // The coroutine ends here instead of waiting for the tap. `playback` keeps its
                // place, and Select starts a new coroutine from there.
                co_return;
            case MainPlotPlayback::Step::Answer:
                Say(*step.row, step.row->Content, {}, true);
                co_await Wait(1);
                break;
            case MainPlotPlayback::Step::Collect: ShowCollect(); co_return;
        }
    }
}

void BusinessBuyChatUI_UICtrl::Select(int option) {
    // Taps that come while no choice is open are ignored.
    if (!playback || !playback->IsChoosing()) return;
    playback->Pick(option);
    selectOne->SetActive(false);
    selectTwo->SetActive(false);
    // The old coroutine is stopped first, so that two of them never step through the same
    // playback.
    running.Stop();
    running = StartTask(Playback());
}

void BusinessBuyChatUI_UICtrl::ShowCollect() {
    collectBtn->SetActive(true);
    TaskData& story = *GameDataMgr::Instance().taskData;
    // Counted when the button appears, not when it is tapped.
    story.nActive += 1;
    AnalyticsEvent::UsedCarActs(story.nActive);
}

void BusinessBuyChatUI_UICtrl::OnCollectCar() {
    if (collecting || configTask == nullptr || IsClosing()) return;
    // Blocks a second tap before the callback has closed the window; the flag isn't cleared here.
    collecting = true;
    GameMgr::Instance().EnterCheckUsedCar({configTask->CarId, kStoryCars, configTask->id},
                                          {this, [this] { Close(); }});
    SoundMgr::PlaySound(Sound::Button);
}

Task BusinessBuyChatUI_UICtrl::AfterChat() {
    afterLines = playback->Chat().CheakAfteList;
    // Each matching row overwrites the title, so with several speakers the last one in the list
    // stays.
    for (const TaskDialogConfig* row : afterLines) {
        if (row->Name != "Me" && row->Name != nameText->text)
            mainPoltNameText->text = LanMgr::GetStr(row->Name);
    }
    if (!afterLines.empty()) {
        const TaskDialogConfig* first = afterLines.front();
        afterLines.erase(afterLines.begin());
        // This line isn't waited for until it is typed, unlike those in the loop below: the star
        // card follows after a fixed second.
        Say(*first, first->Content, {}, false);
    }
    co_await Wait(1);

    Bind(RewardMoney, "Content/AddUI/Content/Reward1/Text");
    Bind(RewardExp, "Content/AddUI/Content/Reward2/Text");
    FillStarCard(ShowStarChat());
    UpdateScrollRect();
    while (!afterLines.empty()) {
        const TaskDialogConfig* row = afterLines.front();
        // The flag outlives this task: the line may end typing after the window has stopped it.
        const auto typed = std::make_shared<bool>(false);
        Say(*row, row->Content, {this, [typed] { *typed = true; }}, false);
        while (!*typed) co_await NextFrame();
        // Removed only after it has been typed, so the front of the list is the line being said.
        afterLines.erase(afterLines.begin());
    }
    addUI->SetActive(true);
    // InitMainPlot wrote the five-star bonus into these texts, so any lower result has to replace
    // it. The condition must match the one in Reward, or the panel would show something other than
    // what is paid.
    if (collectCarStar != kFiveStars) {
        RewardMoney->text = "+ 0";
        RewardExp->text = "+ 0";
    }
    rewardGroup->alpha = 1;
    Node& firework = PlayEffect("UnlockFirework");
    DelayCall(1, [this, effect = Ref<Node>(firework)] { RemoveEffect(effect); });
}

void BusinessBuyChatUI_UICtrl::FillStarCard(Node& card) const {
    const AutoGuideConfig* car =
        GameConfigDataBase::GetConfigData<AutoGuideConfig>(GameDataMgr::Instance().usedCarBuyData.carIndex);
    if (car != nullptr) card.At<Image>("CarImage").overrideSprite = GamePool::GetSprite(CarIcon(*car));
    const bool five = collectCarStar == kFiveStars;
    card.At<Image>("Image").overrideSprite = GamePool::GetSprite(
        five ? "Sprite/SpriteIcon/031-验车/五星底框.png" : "Sprite/SpriteIcon/031-验车/无五星底框.png");
    Node& stars = card.At("Content");
    stars.SetActive(true);
    // With 3 stars, children 0, 1 and 2 are shown and the rest hidden. Five stars show all the
    // children, however many there are.
    for (int i = 0; i < stars.ChildCount(); ++i) stars.Child(i).SetActive(five || i < collectCarStar);
}

void BusinessBuyChatUI_UICtrl::PayReward() {
    // Both OnComfirm and Close come here, and `paid` lets only the first call through. A chat
    // before the deal pays nothing.
    if (paid || configTask == nullptr || dealState != DealState::After) return;
    paid = true;
    // The saved debt is what is paid: a chat whose task is paid already, before a restart, pays nothing.
    GameDataMgr& data = GameDataMgr::Instance();
    OwedPlotReward& owed = data.taskData->owedReward;
    if (!owed.IsOwed() || std::to_string(owed.taskId) != configTask->id) return;
    // The stars come from the saved debt, not from collectCarStar. The amounts must be worked out
    // before the next line, because `owed` refers to the record that is cleared there.
    const auto [money, popularity] = Reward(*configTask, owed.star);
    owed = {};
    // The cleared debt is saved before the award starts, so a restart in between can't pay it a
    // second time.
    data.SaveTaskData();
    // Read before the award, since the analytics need the old value; the new one is calculated
    // rather than read back.
    const std::uint64_t before = data.Popularity();
    const Vec3 from = GetNode().Position();
    UIMgr::Instance().AwardAnim(AWARD_TYPE::MONEY, money, from);
    UIMgr::Instance().AwardAnim(AWARD_TYPE::POPULARITY, popularity, from);
    const std::string after = std::to_string(before + static_cast<std::uint64_t>(popularity));
    AnalyticsEvent::exp_flow("Identify_Car", "1", std::to_string(popularity), std::to_string(before), after);
    AnalyticsEvent::item("Item_3", "Identify_Car", "1", std::to_string(popularity), std::to_string(before),
                         after);
}

void BusinessBuyChatUI_UICtrl::OnComfirm() {
    if (paid || IsClosing()) return;
    // Pays first, so the call inside Close finds `paid` set and does nothing.
    PayReward();
    CarBook::ShowNewCar(GameDataMgr::Instance().usedCarBuyData.carIndex);
    SoundMgr::PlaySound(Sound::Button);
    Close();
    GameDataMgr& data = GameDataMgr::Instance();
    // The guide is offered only if it hasn't been done and the first car show entry is no longer
    // kNextToBuild.
    if (!data.playerData->guideData.isNewVisit && data.carShowData->carIDs[0] != CarShowData::kNextToBuild) {
        Tutorials::Offer(GUIDE_TYPE::NEW_VISIT_GUIDE);
    }
}

// This doesn't close the chat yet: it opens a question, where OnGiveUp leaves and OnContinue goes
// back to the chat.
void BusinessBuyChatUI_UICtrl::OnClose() {
    tipsClose->SetActive(true);
    if (const Ref<Animator> clips = tipsClose->Get<Animator>()) clips->Play("OpenUI_Item");
    SoundMgr::PlaySound(Sound::Button);
}

void BusinessBuyChatUI_UICtrl::OnGiveUp() {
    Close();
    SoundMgr::PlaySound(Sound::Button);
}

void BusinessBuyChatUI_UICtrl::OnContinue() {
    CloseTips();
    SoundMgr::PlaySound(Sound::Button);
}

void BusinessBuyChatUI_UICtrl::CloseTips() {
    if (const Ref<Animator> clips = tipsClose->Get<Animator>()) clips->Play("CloseUI_Item");
    // The panel stays active for half a second so that its closing clip can be seen.
    DelayCall(0.5f, [this] { tipsClose->SetActive(false); });
}

// Unlike OnClose, this leaves at once without asking.
void BusinessBuyChatUI_UICtrl::OnCancel() {
    Close();
    SoundMgr::PlaySound(Sound::Button);
}

void BusinessBuyChatUI_UICtrl::Close() {
    if (IsClosing()) return;
    // Covers a player who leaves the chat after the deal without the confirm button: the reward is
    // still paid.
    PayReward();
    HomeScreen::ShowNomalUI();
    // Ends the chat's coroutines before the base class closes, so that none goes on adding lines
    // to a closing window.
    StopAllTasks();
    PhoneBase::Close();
}

}  // namespace game
