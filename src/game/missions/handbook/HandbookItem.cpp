/*
 * Draws one cell of the collection book and acts on its taps, in one of three modes: an owned
 * car's card, a catalogue car, or an achievement. Init, InitCar and InitAchieve set the mode, and
 * OnClick and ShowInfo branch on it. The Locked and Tips nodes double as state: IsLocked and
 * IsMarked read them back to decide what a tap does. A tap on a marked catalogue car asks for
 * confirmation and then runs BuyCar, which pays, records and saves before it tells the rest of the
 * game.
 */
#include "game/missions/handbook/HandbookItem.h"

#include <algorithm>

#include "engine/ui/Image.h"
#include "engine/ui/RecyclingList.h"
#include "engine/ui/Text.h"
#include "game/business/carshow/ShowCenterUI_UICtrl.h"
#include "game/data/GameDataMgr.h"
#include "game/data/tables/CarTables.h"
#include "game/data/tables/MissionTables.h"
#include "game/framework/buying/RefusalAnswers.h"
#include "game/framework/dialogs/Tips_UICtrl.h"
#include "game/framework/windows/Window.h"
#include "game/missions/MissionMgr.h"
#include "game/missions/handbook/AutoGuideUnlock_UICtrl.h"
#include "game/missions/handbook/HandCardItemInfo.h"
#include "game/missions/handbook/HandbookInfo_UICtrl.h"
#include "game/missions/records/AchieveMentData.h"
#include "game/services/analytics/AnalyticsEvent.h"
#include "game/usedcar/story/TaskData.h"

namespace game {

namespace {

constexpr Seconds kEffectTime = 3;
constexpr Color kSilhouette = Color::Hex(0x000000);
constexpr Color kPlain = Color::Hex(0xffffff);

GameDataMgr& Data() {
    return GameDataMgr::Instance();
}

/// The book's figure of catalogue cars bought, which these counters are set to.
int BoughtCars() {
    const auto& bought = Data().playerData->autoguideIsShow;
    return static_cast<int>(std::ranges::count(bought, true));
}

bool IsBought(int index) {
    const auto& bought = Data().playerData->autoguideIsShow;
    // A row beyond the end of the saved list counts as not bought.
    return index >= 0 && index < std::ssize(bought) && bought[index];
}

const AchievementConfig& Achievement(int index) {
    return *Data().achievementConfigs.at(index);
}

}  // namespace

int HandbookItem::SetGrade(CarQuality carQuality) {
    // The same badges as the car show's cards.
    return CarshowUIItem::SetGrade(carQuality);
}

void HandbookItem::OnCreate() {
    UICtrl::OnCreate();
    Bind(carImage, "Bg/CarImage");
    Bind(nameText, "Bg/NameBg/NameText");
    Bind(gradeIcon, "Bg/GredeIcon");
    Bind(highlight, "Bg/hightlight");
    Bind(mask, "mask");
    Bind(tips, "Tips");
    Bind(locked, "Locked");
    Bind(need, "Locked/Need");
    Bind(needText, "Locked/Need/NeedText");
    AddButtonListener(GetNode().GetOrAdd<Button>(), &HandbookItem::OnClick);
}

bool HandbookItem::IsPlaceholder() const {
    // The mode is tested too, because CarId is also set for catalogue cells, where row 998 would
    // give 999, the placeholder's number.
    return mode == Mode::Owned && CarId == HandCardItemInfo::kPlaceholder;
}

bool HandbookItem::IsLocked() const {
    return locked->IsActiveSelf();
}

bool HandbookItem::IsMarked() const {
    return tips->IsActiveSelf();
}

void HandbookItem::ShowGrade(CarQuality grade) {
    const int shown = SetGrade(grade);
    // The grade's number picks the one child to show; a number that matches no child hides them
    // all.
    for (int i = 0; i < gradeIcon->ChildCount(); ++i) gradeIcon->Child(i).SetActive(i == shown);
}

void HandbookItem::Init(Handbook_UICtrl& window, int cardIndex) {
    mode = Mode::Owned;
    type = HANDBOOK_TYPE::CAR;
    handbook_UICtrl = window;
    index = cardIndex;
    // Taken from the window, since a reused cell may still carry the highlight of the card it
    // showed before.
    SetSelectState(index == window.selectIndex);
    dataInfo = window.Cards().at(index);
    CarId = dataInfo->carID;
    locked->SetActive(false);
    carImage->color = kPlain;

    const bool isPlaceholder = dataInfo->IsPlaceholder();
    mask->SetActive(isPlaceholder);
    // The mark means "not seen yet" here, while on a catalogue car it means "can be bought".
    tips->SetActive(!isPlaceholder && !dataInfo->state);
    nameText->GetNode().SetActive(!isPlaceholder);
    gradeIcon->SetActive(!isPlaceholder);
    carImage->GetNode().SetActive(!isPlaceholder);
    config = isPlaceholder ? nullptr : &GameConfigDataBase::Require<CarHandbookConfig>(CarId);
    // A placeholder stops here with its name, badge and picture hidden, so their old contents do
    // not matter.
    if (config == nullptr) return;

    nameText->text = LanMgr::GetStr(config->CarName);
    ShowGrade(dataInfo->Grade);
    carImage->sprite = GamePool::GetSprite(config->Picture());
    carImage->SetNativeSize();
    // The first card is also put on display when it is drawn, without a tap.
    if (index == 0) window.DisplayCar(*this, config, true);
}

void HandbookItem::InitCar(Handbook_UICtrl& window, int carIndex) {
    mode = Mode::Catalogue;
    type = HANDBOOK_TYPE::CAR;
    handbook_UICtrl = window;
    index = carIndex;
    SetSelectState(false);
    mask->SetActive(false);
    nameText->GetNode().SetActive(true);
    carImage->GetNode().SetActive(true);
    // The handbook's ids start at 1 and the rows at 0, so row 0 is car 1. A car without a handbook
    // row only loses its badge.
    config = GameConfigDataBase::GetConfigData<CarHandbookConfig>(index + 1);
    gradeIcon->SetActive(config != nullptr);
    if (config != nullptr) ShowGrade(GameDataMgr::StringToQuality(config->Grade));

    const AutoGuideConfig& row = *Data().autoGuideConfigs.at(index);
    CarId = index + 1;
    const bool isShow = IsBought(index);
    // A bought car stays unlocked whatever the popularity. The need is raised to at least 0 before
    // the cast, because -1 as an unsigned number would be too large to reach.
    isCarUnlock =
        isShow || Data().Popularity() >= static_cast<std::uint64_t>(std::max(row.NeedPopularity, 0));
    nameText->text = isCarUnlock ? LanMgr::GetStr(row.Name) : "???";
    carImage->sprite = GamePool::GetSprite("SpriteNew/IconCar/" + row.PicName + ".png");
    // Must come before the IsLocked() test below, which reads the node that this call switches.
    SetShow(isCarUnlock, isShow);
    need->SetActive(true);
    if (IsLocked()) needText->text = GameUtils::NumToStr(row.NeedPopularity);
}

void HandbookItem::InitAchieve(Handbook_UICtrl& window, int achievementIndex) {
    mode = Mode::Achievement;
    type = HANDBOOK_TYPE::ACHIEVE;
    handbook_UICtrl = window;
    index = achievementIndex;
    config = nullptr;
    SetSelectState(false);
    mask->SetActive(false);
    gradeIcon->SetActive(false);
    nameText->GetNode().SetActive(true);
    carImage->GetNode().SetActive(true);
    carImage->sprite = GamePool::GetSprite("Sprite/New/Icon/Trophy.png");

    const AchievementConfig& row = Achievement(index);
    const HonorData& record = Data().achieveMentData->CurrentAchivementData(row.id);
    nameText->text = LanMgr::GetStr(row.Name);
    SetShow(record.isUnlock, record.isShow);
    // Need sits under Locked, so an achievement shows no figure: Need is off while Locked is on,
    // and hidden with its parent otherwise.
    need->SetActive(!IsLocked());
}

// Turns two flags into three looks. Not unlocked gives the lock and a black picture, unlocked but
// not shown gives the mark and a black picture, and both together give the plain picture with
// neither.
void HandbookItem::SetShow(bool isUnlock, bool isShow) {
    locked->SetActive(!isUnlock);
    tips->SetActive(isUnlock && !isShow);
    carImage->color = isUnlock && isShow ? kPlain : kSilhouette;
}

void HandbookItem::OnUpdatePopularity() {
    // Only a catalogue car still locked is drawn again; InitCar repeats the popularity test and
    // may unlock it.
    if (mode == Mode::Catalogue && !isCarUnlock && handbook_UICtrl) InitCar(*handbook_UICtrl, index);
}

void HandbookItem::OnClick() {
    if (IsPlaceholder()) return;
    ShowInfo();
    if (mode != Mode::Owned) return;

    tips->SetActive(false);
    TaskData& cars = *Data().taskData;
    // A car obtained twice has two records, and seeing one of its cards marks them both.
    for (const auto& record : cars.tasks) {
        if (record->carId != CarId) continue;
        record->bookListItemState = true;
    }
    // The cards carry their own copy of the flag, so they are changed along with the records; the
    // redraw below reads the cards.
    for (const auto& card : handbook_UICtrl->Cards()) {
        if (card->carID == CarId) card->state = true;
    }
    Data().SaveTaskData();
    // The car's other cards in view lose their marks too.
    handbook_UICtrl->circularScrollView->ShowList(static_cast<int>(handbook_UICtrl->Cards().size()));
    EventMgr::Instance().DispatchEvent(EventName::UPDATA_HANDBOOKTIP);
}

void HandbookItem::ShowInfo() {
    switch (mode) {
        case Mode::Owned:
            HandbookInfo_UICtrl::Open(HANDBOOK_TYPE::CAR, CarId);
            SoundMgr::PlaySound(Sound::Button);
            if (handbook_UICtrl) handbook_UICtrl->DisplayCar(*this, config, false);
            return;
        case Mode::Catalogue: return ShowInfoByCard();
        case Mode::Achievement: return ShowInfoByOther();
    }
}

// The order of the tests gives the three answers: a locked car names the popularity it needs, a
// marked one offers the sale, and a bought one opens its page.
void HandbookItem::ShowInfoByCard() {
    const AutoGuideConfig& row = *Data().autoGuideConfigs.at(index);
    if (IsLocked()) {
        UIMgr::Instance().ShowTips(LanMgr::GetStr("解锁条件") + ":" + LanMgr::GetStr("声望达到") +
                                   GameUtils::NumToStr(row.NeedPopularity));
        SoundMgr::PlaySound(Sound::NotUnlocked);
        return;
    }
    if (IsMarked()) {
        const int price = GameConfigDataBase::Require<CarHandbookConfig>(index + 1).NeedMoney;
        // The row is captured by value, because the cell may be showing another car by the time
        // the player confirms.
        Tips_UICtrl& box = Tips_UICtrl::Open().Init(
            LanMgr::GetStr("确定"), LanMgr::GetStr("取消"),
            LanMgr::GetStr("是否确定花费{0}金币解锁该车辆", GameUtils::NumToStr(price)),
            {this, [this, carIndex = index] { BuyCar(carIndex); }}, "");
        // A tap beside the box must not spend the money.
        box.SetBgButtonEnable(false);
        return;
    }
    HandbookInfo_UICtrl::Open(HANDBOOK_TYPE::CAR, index + 1);
    SoundMgr::PlaySound(Sound::Button);
}

void HandbookItem::BuyCar(int carIndex) {
    PlayerData& player = *Data().playerData;
    const int price = GameConfigDataBase::Require<CarHandbookConfig>(carIndex + 1).NeedMoney;
    // A car already bought is passed as "at top", which is refused without a message below. This
    // covers a second confirmation for the same car.
    const Terms terms{.isAtTop = IsBought(carIndex), .prices = {Price::Money(price)}};
    const auto why = Take(terms, [&] {
        // Keeps the list sorted and free of duplicates: adding 2 to {0, 4} gives {0, 2, 4}.
        if (std::ranges::find(player.racingCarUnlockIndex, carIndex) == player.racingCarUnlockIndex.end()) {
            player.racingCarUnlockIndex.push_back(carIndex);
            std::ranges::sort(player.racingCarUnlockIndex);
        }
        player.autoguideIsShow.at(carIndex) = true;
        // In the frame that pays, after the last change: a crash can neither lose the car nor sell it twice.
        Data().SavePlayerData();
    });
    // A refused sale ends here, before the popup, the event and the mission counts.
    if (why) return ShowRefusal(*why, {.atTop = kSayNothing});

    AutoGuideUnlock_UICtrl::Open(carIndex);
    EventMgr::Instance().DispatchEvent(EventName::VEHICLE_UNLOCK);
    // Only if the cell still shows the car that was bought; otherwise another car would lose its
    // mark.
    if (index == carIndex) ShowCarUnlocked();
    SoundMgr::PlaySound(Sound::CarUnlock);

    // Taken after the sale so that the new car is included: buying the fourth car passes 4 to each
    // counter.
    const int bought = BoughtCars();
    MissionMgr& missions = MissionMgr::Instance();
    missions.AddMission("68", bought, false);
    missions.AddAssistant("146", bought, false);
    missions.AddMission("67", bought, false);
    for (const char* step : {"145", "149", "150"}) missions.AddAssistant(step, bought, false);
    PlayerData::event_Racing_Atlas(player.racingCarUnlockIndex);
}

void HandbookItem::ShowCarUnlocked() {
    tips->SetActive(false);
    // Locked is left alone, since the callers reach this only for something already unlocked.
    carImage->color = kPlain;
}

void HandbookItem::ShowInfoByOther() {
    HandbookInfo_UICtrl::Open(HANDBOOK_TYPE::ACHIEVE, index);
    // Tests the cell's own mark, not the record, which opening the page has just updated for a new
    // achievement. A locked or already seen one has no mark and gets only the button sound.
    if (!IsMarked()) {
        SoundMgr::PlaySound(Sound::Button);
        return;
    }
    ShowCarUnlocked();
    EventMgr::Instance().DispatchEvent(EventName::UPDATE_HOME_HONOR_TIPS);
    SoundMgr::PlaySound(Sound::CarUnlock);
    AnalyticsEvent::event_Achievement_Atlas(index + 1, Data().achieveMentData->GetList());
}

Task HandbookItem::RecoveEffect() {
    co_await Wait(kEffectTime);
    // The member is emptied as the effect is handed over, so the same effect is not removed twice.
    if (winEffect) RemoveEffect(std::exchange(winEffect, nullptr));
}

void HandbookItem::SetSelectState(bool selected) {
    highlight->SetActive(selected);
}

}  // namespace game
