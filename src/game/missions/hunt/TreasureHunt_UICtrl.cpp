/*
 * Runs one game of picking cards, from the click to the payout. A click deals all four cards
 * around the picked one and books the result in `huntData` at once; the tasks after it play that
 * result out: PickSequence, Reveal, then StepReset for the next step or ShowFailPanel. A revive
 * rejoins the chain at StepReset with the totals kept. `rewardData` carries the current pick
 * through these tasks, so a new pick must not start before they are done. Collecting pays from
 * `huntData` before Close resets it.
 */
#include "game/missions/hunt/TreasureHunt_UICtrl.h"

#include <fmt/format.h>

#include "engine/tween/Tween.h"
#include "game/data/GameConfig.h"
#include "game/data/GameDataMgr.h"
#include "game/framework/buying/RefusalAnswers.h"
#include "game/framework/dialogs/Tips_UICtrl.h"
#include "game/framework/money/BigNumber.h"
#include "game/framework/tween/TweenCtrl.h"
#include "game/framework/widgets/ChangeNumber.h"
#include "game/framework/widgets/PointerTrigger.h"
#include "game/framework/windows/Window.h"
#include "game/missions/MissionMgr.h"
#include "game/missions/hunt/HuntCard.h"
#include "game/missions/hunt/HuntDeal.h"
#include "game/missions/hunt/HuntLooks.h"
#include "game/services/ads/ADMgr.h"
#include "game/services/analytics/AnalyticsEvent.h"

namespace game {

namespace {

constexpr std::string_view kCardsPath = "Content/Cards";
// The three reward rows share one layout, Reward01 to Reward03 with a Text below, so ShowTotals
// can fill whichever it is given.
constexpr std::string_view kTotals = "Content/Bottom/Rewards";
constexpr std::string_view kFailTotals = "Content/Tips_Fail/Content/Rewards";
constexpr std::string_view kSuccessTotals = "Content/Tips_Success/Content/Rewards";
constexpr std::string_view kProgress = "Content/Bottom/Progress";
constexpr std::string_view kYellow = "Sprite/New/ButtonYellow.png";
constexpr std::string_view kGrey = "Sprite/New/ButtonGrey.png";

constexpr std::string_view kOpenedAssistant = "25";
constexpr const char* kStepMissions[] = {"48", "50", "49"};

constexpr int kFlyingIcons = 15;
constexpr int kPaidIcons = 10;
constexpr Seconds kBeforeResult = 1;
constexpr Seconds kTrap = 1.6f;
constexpr Seconds kIconsFly = 0.8f;
constexpr Seconds kCount = 0.5f;
constexpr Seconds kAllShown = 1.5f;
constexpr Seconds kTurnDown = 0.3f;
constexpr Seconds kShuffle = 0.6f;
constexpr Seconds kDeal = 0.4f;
constexpr Seconds kMarkerMove = 0.3f;
constexpr Seconds kPanelClose = 0.3f;

// Indexed by slot - 1, in the same order as `rewardsNum` and the reward card types: money is card
// type 1, slot 2 and entry 1 here. A change to one order needs the others changed too.
constexpr AWARD_TYPE kPaidTypes[] = {AWARD_TYPE::DIAMOND, AWARD_TYPE::MONEY, AWARD_TYPE::PART_3};

std::string SlotPath(std::string_view rewards, int slot) {
    return fmt::format("{}/Reward0{}", rewards, slot);
}

/// Analytics carries 32-bit amounts.
std::int64_t Narrowed(std::int64_t amount) {
    // An amount of 3,000,000,000 is reported as 2,147,483,647 rather than wrapping to a negative
    // number.
    return std::clamp<std::int64_t>(amount, std::numeric_limits<std::int32_t>::min(),
                                    std::numeric_limits<std::int32_t>::max());
}

void StartCooldown() {
    GameDataMgr& data = GameDataMgr::Instance();
    // Stores the moment the wait ends, replacing the earlier one. A game opened at 12:00 sets
    // 12:05; closing it at 12:03 moves that to 12:08.
    data.playerData->huntTime = Time::Now() + TimeSpan::FromMinutes(TreasureHunt_UICtrl::kCooldownMinutes);
    data.SavePlayerData();
}

}  // namespace

TreasureHunt_UICtrl& TreasureHunt_UICtrl::Open() {
    return UIMgr::Instance().ShowUIViewNew<TreasureHunt_UICtrl>("TreasureHuntUI");
}

void TreasureHunt_UICtrl::OnCreate() {
    UICtrl::OnCreate();
    Node& row = View(kCardsPath);
    cards = row.Get<Animator>();
    const std::vector<Ref<Node>> children = row.Children();
    // The order of the child nodes decides each card's index. With fewer than four children, `at`
    // throws here.
    for (int index = 0; index < kCards; ++index) {
        HuntCard& card = children.at(static_cast<std::size_t>(index))->Add<HuntCard>();
        card.index = index;
        huntCards.at(static_cast<std::size_t>(index)) = card;
    }
    Bind(failPanel, "Content/Tips_Fail");
    Bind(successPanel, "Content/Tips_Success");
    reviveButton = View("Content/Tips_Fail/Content/Choose/ADButton").Get<Button>();
    changeNumber = GetNode().Add<ChangeNumber>();

    AddButtonListener("Content/Title/Button", &TreasureHunt_UICtrl::OnDesc);
    getRewardButton = AddButtonListener("Content/Bottom/GetRewardButton", &TreasureHunt_UICtrl::OnGet);
    AddButtonListener("Content/Tips_Fail/Content/GiveupButton", &TreasureHunt_UICtrl::OnFail);
    AddButtonListener("Content/Tips_Success/Content/GetButton", &TreasureHunt_UICtrl::OnGetReward);
    AddButtonListener("Content/Tips_Success/Content/ADButton", &TreasureHunt_UICtrl::OnAdGet);
    AddButtonListener("Content/Tips_Success/Content/DiamondButton", &TreasureHunt_UICtrl::OnDiamondGet);
    Listen(EventName::HUNT_CARD_CLICK, &TreasureHunt_UICtrl::OnCardClick);

    // There is one more position than there are markers: entry 0 is the exit on the left of the
    // array, and marker k starts at entry k + 1. AdvanceProgress relies on this shift.
    stepPos.at(0) = View(fmt::format("{}/pos0", kProgress)).LocalPosition();
    for (int k = 0; k < kMarkers; ++k) {
        Node& marker = View(fmt::format("{}/TreasureImage0{}", kProgress, k + 1));
        stepItems.at(static_cast<std::size_t>(k)) = marker;
        stepPos.at(static_cast<std::size_t>(k + 1)) = marker.LocalPosition();
    }
    // Entry 1 of `stepItems` is the current step's marker; entry 0 is the one about to leave.
    stepItems.at(1)->At<Animator>(".").Play("Selecet");
    InitGame();
}

void TreasureHunt_UICtrl::InitGame() {
    // The wait is saved as soon as the game opens, so it holds even if Close never runs.
    StartCooldown();
    chance = RandomSource(static_cast<std::uint64_t>(Random::Range(0, std::numeric_limits<int>::max())));
    // No card has been picked yet, and -1 matches no index.
    lastIndex = -1;
    cardDatas = {};
    huntData = HuntData{};
    stepNum = 1;
    ShowTotals(kTotals);
    SetGetButton(false);
    MissionMgr::Instance().AddAssistant(std::string(kOpenedAssistant), 1, true);
}

void TreasureHunt_UICtrl::ShowTotals(std::string_view rewardsPath) const {
    for (int slot = 1; slot <= 3; ++slot) {
        SetText(SlotPath(rewardsPath, slot) + "/Text",
                GameUtils::NumToStr(huntData.rewardsNum.at(static_cast<std::size_t>(slot - 1))));
    }
}

void TreasureHunt_UICtrl::OnCardClick(const Ref<HuntCard>& card) {
    // The collect button goes grey even for an event without a card, which then deals nothing.
    SetGetButton(false);
    if (!card) return;
    // Takes `lastIndex` while it still names the previous pick; it is overwritten below, after the
    // deal.
    const HuntDeal::Pick pick{.picked = card->index,
                              .lastIndex = lastIndex,
                              .stepNum = stepNum,
                              .huntP = GameConfig::Instance().huntP,
                              .popularity = GameDataMgr::Instance().Popularity()};
    // The deal is made for this click and knows which card was picked. Until now the cards had no
    // contents for this step.
    cardDatas = HuntDeal::Deal(pick, huntData, chance);
    for (int index = 0; index < kCards; ++index) {
        HuntCard& each = *huntCards.at(static_cast<std::size_t>(index));
        each.Init(cardDatas.at(static_cast<std::size_t>(index)));
        // All four cards are disabled, not just the picked one: a second click would replace the
        // deal and `rewardData` while this pick is still playing.
        each.SetBtnEnable(false);
    }

    lastIndex = card->index;
    const HuntCardData& picked = cardDatas.at(static_cast<std::size_t>(card->index));
    rewardData =
        HuntRewardData{.huntCardData = picked, .startPos = card->GetNode().Position(), .selectCard = card};
    if (picked.IsBomb()) {
        // The obstacle adds nothing and leaves the totals alone, so a revive can go on with them.
        // It also has no slot, hence no target to look up.
        huntData.isFail = true;
    } else {
        const HuntLook& look = HuntLook::Of(picked.cardType);
        const Node& slot = View(SlotPath(kTotals, look.slot));
        // Must be read before Add changes the total. With 100 collected and a card worth 50, the
        // figure later counts from 100 to 150.
        rewardData.startNum = huntData.rewardsNum.at(static_cast<std::size_t>(picked.cardType));
        rewardData.targetNum = huntData.Add(picked);
        rewardData.rewardSprite = GamePool::GetSprite(look.icon);
        rewardData.targetPos = slot.Children().front()->Position();
        rewardData.text = slot.At<Text>("Text");
    }
    // Cleared only after the deal, so the flag that AfterRetryAd sets is still there for the first
    // deal after a revive.
    huntData.isAd = false;
    StartTask(PickSequence());
    SoundMgr::PlaySound(picked.IsBomb() ? Sound::Bomb : Sound::Flop);
    AnalyticsEvent::DiamondAD_showcard(
        stepNum, card->index + 1,
        {{std::string(boost::describe::enum_to_string(picked.cardType, "")), Narrowed(picked.num)}});
}

// Plays the outcome already booked by OnCardClick. The obstacle shows its trap for 1.6 seconds and
// goes straight to the reveal; a reward sends its icons to the total first, and the reveal is
// started by the callback given to the counting figure.
Task TreasureHunt_UICtrl::PickSequence() {
    co_await Wait(kBeforeResult);
    if (huntData.isFail) {
        Node& trap = ResMgr::Instantiate("GUINew/UIItem/TrapAnim.prefab", GetNode());
        co_await Wait(kTrap);
        trap.Destroy();
        StartReveal();
        co_return;
    }
    TweenCtrl::Instance().ShowAwardEffect(rewardData.startPos, rewardData.targetPos,
                                          UIMgr::Instance().UIEffectContent, rewardData.rewardSprite,
                                          kFlyingIcons);
    SoundMgr::PlaySound(Sound::RES_GoldCoins);
    DelayCall(kIconsFly, [] { SoundMgr::PlaySound(Sound::Gold_Fly); });
    // The figure starts counting when the icons' flight time is over, together with the delayed
    // sound.
    co_await Wait(kIconsFly);
    changeNumber->ChangeLong(rewardData.text, rewardData.startNum, rewardData.targetNum, kCount,
                             {this, &TreasureHunt_UICtrl::StartReveal});
}

void TreasureHunt_UICtrl::StartReveal() {
    StartTask(Reveal());
}

Task TreasureHunt_UICtrl::Reveal() {
    for (const Ref<HuntCard>& card : huntCards) {
        // The picked card is left out, so the player sees what the other three held.
        if (card != rewardData.selectCard) card->DoFlip();
    }
    co_await Wait(kAllShown);
    if (huntData.isFail) {
        ShowFailPanel();
    } else {
        StartTask(StepReset());
    }
}

// Takes the row from one step to the next, after a reward as well as after a revive. The cards
// turn face down before they are gathered, and are reset only once dealt again, 1.3 seconds after
// the start.
Task TreasureHunt_UICtrl::StepReset() {
    // Collecting is possible from here until the next click on a card, even while the cards are
    // being shuffled.
    SetGetButton(true);
    for (const Ref<HuntCard>& card : huntCards) card->FlipFrontToBack();
    co_await Wait(kTurnDown);
    cards->Play("CardClose");
    SoundMgr::PlaySound(Sound::Riffle);
    co_await Wait(kShuffle);
    cards->Play("CardOpen");
    AdvanceProgress();
    co_await Wait(kDeal);
    for (const Ref<HuntCard>& card : huntCards) card->Reset();
}

// Moves each marker one place forward and makes the next one current. From step 1, the front
// marker slides out to position 0, jumps to position 4 and is labelled 4; the marker at entry 2
// becomes the selected one, and `stepNum` becomes 2.
void TreasureHunt_UICtrl::AdvanceProgress() {
    for (int k = 0; k < kMarkers; ++k) {
        Node& marker = *stepItems.at(static_cast<std::size_t>(k));
        const Tween move = TweenLocalPosition(marker, stepPos.at(static_cast<std::size_t>(k)), kMarkerMove);
        if (k > 0) continue;
        // The marker that left at the front comes back at the end, showing the step three ahead.
        move.OnComplete({this, [this, marker = Ref<Node>(marker), label = stepNum + 3] {
                             marker->SetLocalPosition(stepPos.back());
                             marker->At<Text>("Content/Text").text = std::to_string(label);
                         }});
    }
    // Both animations have to be played before the rotation, while entry 1 is still the old step
    // and entry 2 the new one.
    stepItems.at(1)->At<Animator>(".").Play("UnSelect");
    stepItems.at(2)->At<Animator>(".").Play("Selecet");
    // Markers a, b, c, d become b, c, d, a, which puts the current step back at entry 1 and the
    // recycled marker last.
    std::ranges::rotate(stepItems, stepItems.begin() + 1);
    ++stepNum;
    // The missions receive the step number reached, not an increment: the first finished step
    // passes 2.
    for (const char* mission : kStepMissions) MissionMgr::Instance().AddMission(mission, stepNum, false);
}

// Offers the revive while `adNum` is above zero and otherwise the closed-off variant. The totals
// shown are those from before the obstacle.
void TreasureHunt_UICtrl::ShowFailPanel() {
    failPanel->SetActive(true);
    failPanel->At<Animator>(".").Play("OpenUI");
    ShowTotals(kFailTotals);
    const bool canRevive = huntData.adNum > 0;
    View("Content/Tips_Fail/Content/Choose").SetActive(canRevive);
    View("Content/Tips_Fail/Content/Over").SetActive(!canRevive);
    const std::string revive = LanMgr::GetStr("复活");
    if (!canRevive) {
        SetText("Content/Tips_Fail/Content/Over/UnusedButton/Text",
                revive + "(<color=#F75610><b>0 / 2</b></color>)");
        return;
    }
    SetText("Content/Tips_Fail/Content/Choose/ADButton/Text",
            revive + fmt::format("(<color=#FFFFFF><b>{0} / 2</b></color>)", huntData.adNum));
    // Attached anew each time the panel offers a revive, and removed in AfterRetryAd. Without that
    // removal a second failure would leave two listeners, and one click would ask for two videos.
    AddButtonListener(*reviveButton, &TreasureHunt_UICtrl::OnRetry);
}

void TreasureHunt_UICtrl::OnRetry() {
    ADMgr::Instance().ShowAD(event_DiamondAD::kRetry, {this, &TreasureHunt_UICtrl::AfterRetryAd});
}

void TreasureHunt_UICtrl::AfterRetryAd() {
    // A second callback for the same failure finds the flag cleared and stops, so one failure uses
    // up at most one revive.
    if (!huntData.isFail) return;
    huntData.isAd = true;
    --huntData.adNum;
    huntData.isFail = false;
    failPanel->At<Animator>(".").Play("CloseUI_Item");
    reviveButton->RemoveAllListeners();
    StartTask(HideFailPanel());
}

// Waits for the panel's closing animation before hiding it. The revived game then moves on to the
// next step instead of repeating the failed one.
Task TreasureHunt_UICtrl::HideFailPanel() {
    co_await Wait(kPanelClose);
    failPanel->SetActive(false);
    StartTask(StepReset());
}

// Giving up closes the window without GetReward, so the totals are lost.
void TreasureHunt_UICtrl::OnFail() {
    Close();
    SoundMgr::PlaySound(Sound::Button);
}

// Pays nothing yet; it shows the totals and leaves the choice of single, double or triple to the
// panel's buttons.
void TreasureHunt_UICtrl::OnGet() {
    successPanel->SetActive(true);
    successPanel->At<Animator>(".").Play("OpenUI");
    ShowTotals(kSuccessTotals);
    SoundMgr::PlaySound(Sound::Button);
}

void TreasureHunt_UICtrl::OnAdGet() {
    ADMgr::Instance().ShowAD(event_DiamondAD::kDoubleClaim, {this, [this] { GetReward(2); }});
}

void TreasureHunt_UICtrl::OnDiamondGet() {
    const Terms terms{.prices = {Price::Diamonds(kTriplePrice)}};
    // The triple claim is handed over as a callback; a reason returned by Take goes to the refusal
    // answer instead.
    if (const auto why = Take(terms, [this] { GetReward(3); })) ShowRefusal(*why);
}

void TreasureHunt_UICtrl::GetReward(int multiplier) {
    // A callback that arrives after the window has begun to close pays nothing, so the totals
    // cannot be paid a second time.
    if (IsClosing()) return;
    for (int slot = 1; slot <= 3; ++slot) {
        const std::int64_t total = huntData.rewardsNum.at(static_cast<std::size_t>(slot - 1));
        // An empty slot gets no animation.
        if (total <= 0) continue;
        UIMgr::Instance().AwardAnim(kPaidTypes[slot - 1], HuntDeal::Multiplied(total, multiplier),
                                    View(SlotPath(kSuccessTotals, slot)).Position(), kPaidIcons);
    }
    // Has to come after the loop, because Close resets the totals being paid.
    Close();
}

// Keeps the sprite, the button and its press effect in step. Turning off a button that is already
// off changes nothing.
void TreasureHunt_UICtrl::SetGetButton(bool enabled) {
    Image& face = getRewardButton->GetNode().At<Image>(".");
    PointerTrigger& press = getRewardButton->GetNode().At<PointerTrigger>(".");
    if (enabled) {
        face.sprite = GamePool::GetSprite(kYellow);
    } else {
        if (!getRewardButton->interactable) return;
        face.sprite = GamePool::GetSprite(kGrey);
    }
    getRewardButton->interactable = enabled;
    press.SetEnabled(enabled);
}

void TreasureHunt_UICtrl::OnDesc() {
    Tips_UICtrl::Open().Init(
        LanMgr::GetStr(
            "钻石探宝奖励共有钻石、金钱和车身三大配件共五种，玩家可以选择不同的牌翻开来获得奖励。但如果翻到"
            "了障碍物游戏就会失败，奖励全部作废，可以通过观看广告复活领取奖励"),
        {}, LanMgr::GetStr("钻石探宝"));
}

void TreasureHunt_UICtrl::Close() {
    // A repeated call would start the cooldown over.
    if (IsClosing()) return;
    UICtrl::Close();
    StartCooldown();
    huntData.Reset();
}

void TreasureHunt_UICtrl::RemoveEvent() {
    UICtrl::RemoveEvent();
    // Giving up skips AfterRetryAd, so the revive listener can still be attached here.
    if (reviveButton) reviveButton->RemoveAllListeners();
}

}  // namespace game
