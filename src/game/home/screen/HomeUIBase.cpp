/*
 * Keeps the currency and level counters of the top bar in step with the player's data, and plays
 * the short show when a reward lands. A counter changes in two ways: an event or `Init` writes the
 * amount at once, while `ShowGranted` starts a timed sequence that pulses the label and, for all
 * but money, counts up. For popularity both ways pass through `ShowLevel`, which compares the
 * level with `levelLast` to notice a level-up. `BindCounters` has to run before any of this, since
 * the handlers write straight through the bound references.
 */
#include "game/home/screen/HomeUIBase.h"

#include "engine/tween/Tween.h"
#include "game/data/GameDataMgr.h"
#include "game/data/tables/MissionTables.h"
#include "game/framework/scene/Tutorials.h"
#include "game/framework/windows/Window.h"
#include "game/home/levels/InfoLevelUp_UICtrl.h"
#include "game/home/levels/LevelFeatures.h"
#include "game/home/levels/LevelUps.h"

namespace game {

namespace {

constexpr Seconds kIconsArrive = 0.8f;
constexpr Seconds kSwell = 0.2f;
constexpr Seconds kSettle = 0.1f;
constexpr float kSwollenScale = 1.2f;
constexpr Seconds kCountUp = 0.3f;
constexpr Seconds kAchievementToast = 3;

using Reading = double (*)();

// A plain function, so that `CountUp` can take the reading itself and ask again at each step of
// its tween instead of holding one amount.
double Diamonds() {
    return static_cast<double>(GameDataMgr::Instance().Diamond());
}

double Popularity() {
    return static_cast<double>(GameDataMgr::Instance().Popularity());
}

double Parts() {
    return static_cast<double>(GameDataMgr::Instance().CarPart3());
}

// Finishes once the timeline is started, not when it has played out. A `CountUp` that awaits it
// therefore counts during the swell, and its 0.3 seconds match the 0.2 of swelling plus the 0.1 of
// settling.
Task Pulse(Ref<Text> counter) {
    co_await Wait(kIconsArrive);
    Node& label = counter->GetNode();
    Timeline(label).Append(TweenScale(label, kSwollenScale, kSwell)).Append(TweenScale(label, 1.0f, kSettle));
}

/// Ends on the amount of that moment, which the player may have changed meanwhile.
Task CountUp(Ref<Text> counter, double from, Reading current) {
    co_await Pulse(counter);
    // The share runs from 0 to 1 between the old amount and the present one. From 100 with 105
    // owned, a share of 0.5 gives 102.5, shown as 102; if the player spends down to 90 meanwhile,
    // the count still ends on 90.
    TweenValue(counter, 0, 1, kCountUp, [counter, from, current](float share) {
        counter->text = GameUtils::GetNumToStr(std::trunc(std::lerp(from, current(), share)));
    });
}

/// The sequence runs on the window manager, since the home screen may be inactive.
Vec3 Animate(const Text& counter, Task sequence) {
    UIMgr::Instance().StartTask(std::move(sequence));
    return counter.GetNode().Parent()->At("Image").Position();
}

}  // namespace

void HomeUIBase::BindCounters(Node& topBar) {
    popularityText = topBar.At<Text>("Content/TopFrame01/LevelText");
    levelText = topBar.At<Text>("Content/TopFrame01/Image/LevelTxt");
    levelPrg = topBar.At<Image>("Content/TopFrame01/LevelBg/LevelPrg");
    moneyText = topBar.At<Text>("Content/TopFrame02/Text");
    diamondText = topBar.At<Text>("Content/TopFrame03/Text");
    part3Text = topBar.At<Text>("Content/TopFrame04/Text");
}

void HomeUIBase::AddEvent() {
    Listen(EventName::UPDATE_MONEY, &HomeUIBase::OnUpdateMoney);
    Listen(EventName::UPDATE_DIAMOND, &HomeUIBase::OnUpdateDiamond);
    Listen(EventName::UPDATE_POPULARITY, &HomeUIBase::ShowPopularity);
    Listen(EventName::UPDATE_CAR_PARTS, &HomeUIBase::OnUpdateCarParts);
    Listen(EventName::ACHIEVEMENT_COMPLETE, &HomeUIBase::OnAchievementComplete);
}

// `ShowPopularity` ends in the virtual `OnUpdatePopularity`, so the derived window must have made
// whatever that uses before it calls this.
void HomeUIBase::Init() {
    OnUpdateDiamond();
    OnUpdateMoney();
    OnUpdateCarParts();
    ShowPopularity();
}

Vec3 HomeUIBase::ShowGranted(const GrantedReward& reward) {
    switch (reward.type) {
        case AWARD_TYPE::MONEY: return Animate(*moneyText, Pulse(moneyText));
        case AWARD_TYPE::DIAMOND: return Animate(*diamondText, CountUp(diamondText, reward.before, Diamonds));
        case AWARD_TYPE::POPULARITY:
            // The level and its bar jump to their new state at once; only the popularity number
            // waits for the icons.
            ShowLevel();
            return Animate(*popularityText, CountUp(popularityText, reward.before, Popularity));
        case AWARD_TYPE::PART_3: return Animate(*part3Text, CountUp(part3Text, reward.before, Parts));
        default: return Vec3(0);
    }
}

Vec3 HomeUIBase::MoneyTextAnim(const BigNumber& amount) {
    return ShowGranted(Rewards::Grant(AWARD_TYPE::MONEY, amount));
}

Vec3 HomeUIBase::DiamondTextAnim(std::int64_t count) {
    return ShowGranted(Rewards::Grant(AWARD_TYPE::DIAMOND, count));
}

Vec3 HomeUIBase::PopularityTextAnim(std::int64_t count) {
    return ShowGranted(Rewards::Grant(AWARD_TYPE::POPULARITY, count));
}

Vec3 HomeUIBase::Part_3TextAnim(std::int64_t count) {
    return ShowGranted(Rewards::Grant(AWARD_TYPE::PART_3, count));
}

void HomeUIBase::OnUpdateMoney() {
    moneyText->text = GameUtils::ListToStr(GameDataMgr::Instance().Money());
}

void HomeUIBase::OnUpdateDiamond() {
    diamondText->text = GameUtils::GetNumToStr(Diamonds());
}

void HomeUIBase::OnUpdateCarParts() {
    part3Text->text = GameUtils::GetNumToStr(Parts());
}

void HomeUIBase::ShowPopularity() {
    popularityText->text = GameUtils::GetNumToStr(Popularity());
    ShowLevel();
}

void HomeUIBase::ShowLevel() {
    const GameDataMgr& data = GameDataMgr::Instance();
    const int level = data.Level();
    // Remembered first: whoever hears of the level-up may add popularity and come back here.
    const int before = std::exchange(levelLast, level);
    levelText->text = std::to_string(level);
    levelPrg->fillAmount = data.LevelPrg();
    // The first reading has nothing to compare with: 0 to 12 is silent, 12 to 13 is a level-up,
    // and 13 to 13 is not.
    if (before != 0 && level > before) OnLevelUp(level);
    OnUpdatePopularity();
}

void HomeUIBase::OnLevelUp(int level) {
    LevelUps::SeatTesters(level);
    // Set before `ShowLevel2`, which pays the debt and clears it. During a tutorial it stays set
    // until someone calls `ShowLevel2` later; the announcement goes out either way.
    isNewLevel = true;
    if (!Tutorials::IsGuiding()) ShowLevel2();
    LevelUps::Announce();
}

void HomeUIBase::ShowLevel2() {
    // The flag is cleared even when the level brings no features, so nothing stays owed. Several
    // level-ups held back by one tutorial share a single popup, judged by the level reached by
    // then.
    if (!std::exchange(isNewLevel, false) || FeaturesOfLevel(GameDataMgr::Instance().Level()).empty()) return;
    UIMgr::Instance().Open<InfoLevelUp_UICtrl>().Init();
}

void HomeUIBase::OnAchievementComplete(const std::string& id) {
    const std::string& name = GameConfigDataBase::Require<AchievementConfig>(id).Name;
    UIMgr::Instance().ShowTips(LanMgr::GetStr("达成新的成就") + ":" + LanMgr::GetStr(name),
                               kAchievementToast);
}

}  // namespace game
