/*
 * Lets the player choose the car for one slot. Init lists the slot's own car and the owned ones; a
 * tapped card sends SELECT_CAR_SHOW, and OnSelectCarShow turns it into a take-down, a direct
 * placement or a question in the replacement dialog. `selectCarID` is the car on this slot, 0 for
 * none, and decides between these. Each change follows one order: collect the money, write
 * `carIDs`, change the model, then AfterChange, which renews the buffs and saves. Collecting comes
 * first because a slot without a car reports no money.
 */
#include "game/business/carshow/ShowCenterUI_UICtrl.h"

#include <fmt/format.h>
#include <algorithm>

#include "engine/ui/RecyclingList.h"
#include "game/business/carshow/CarshowCtrl.h"
#include "game/business/carshow/Carshow_OnClick.h"
#include "game/business/carshow/ReplaceCarUI_UICtrl.h"
#include "game/data/GameDataMgr.h"
#include "game/data/tables/BusinessTables.h"
#include "game/data/tables/CarTables.h"
#include "game/framework/pool/GamePool.h"
#include "game/framework/text/Figures.h"
#include "game/framework/windows/HomeScreen.h"
#include "game/framework/windows/Window.h"
#include "game/missions/records/TaskScheduleData.h"
#include "game/services/analytics/AnalyticsEvent.h"
#include "game/usedcar/story/TaskData.h"
#include "game/workshop/buffs/BuffMgr.h"

namespace game {

namespace {

constexpr Seconds kSlideTime = 0.2f;
constexpr Seconds kCelebrationTime = 2;

CarShowData& Show() {
    return CarshowCtrl::Data();
}

std::vector<int> SlotCars() {
    // A copy, so that a report made before a change isn't altered by it.
    return {Show().carIDs.begin(), Show().carIDs.end()};
}

int SlotOf(int carId) {
    return CarshowCtrl::SlotOfCar(carId);
}

const CarHandbookConfig& Car(int carId) {
    return GameConfigDataBase::Require<CarHandbookConfig>(carId);
}

std::string BuffName(const CarHandbookConfig& car) {
    const BuffConfig* buff = GameConfigDataBase::GetConfigData<BuffConfig>(car.BuffID);
    // A car whose buff is not in the table gets an empty name instead of an error.
    return buff != nullptr ? LanMgr::GetStr(buff->Name) : std::string();
}

}  // namespace

// The card

void CarshowUIItem::OnCreate() {
    UICtrl::OnCreate();
    Bind(selectImg, "Card_BG/Select_Frame");
    Bind(shown, "Card_BG/state");
    Bind(gredeIcon, "Card_BG/GredeIcon");
    Bind(earnings_Txt, "Card_BG/earnings_Txt");
    Bind(name_Txt, "Card_BG/NameBg/name_Txt");
    Bind(buffNameText, "Card_BG/Buff_Name");
    Bind(buffNumText, "Card_BG/BUFF_Value/Number");
    Bind(carIcon, "Card_BG/Icon");
    AddButtonListener("Card_BG", &CarshowUIItem::OnSelect);
}

// Runs again whenever the list reuses the cell for another car, so it has to set every part of the
// card; anything skipped would still show the previous car.
void CarshowUIItem::Init(int car_id, bool is_select) {
    carID = car_id;
    carHandbookConfig = &Car(car_id);
    index = SlotOf(car_id);
    selectImg->SetActive(is_select);
    shown->SetActive(index >= 0);
    carIcon->sprite = GamePool::GetSprite(carHandbookConfig->Picture());
    name_Txt->text = LanMgr::GetStr(carHandbookConfig->CarName);
    earnings_Txt->text = LanMgr::GetStr("展出收益倍率:") + Figures::Percent(carHandbookConfig->ShowRate);
    buffNameText->text = BuffName(*carHandbookConfig);
    buffNumText->text = Figures::Percent(static_cast<double>(carHandbookConfig->Buffeffect) * 100);
    const int grade = SetGrade(Carshow_OnClick::StringToEnum(carHandbookConfig->Grade));
    // The grade icons are children in the order of SetGrade's numbers, and exactly the matching
    // one stays on.
    for (int i = 0; i < gredeIcon->ChildCount(); ++i) gredeIcon->Child(i).SetActive(i == grade);
}

// Gives the position of the icon, not a rank: S and SS share the last one, and C takes the first.
int CarshowUIItem::SetGrade(CarQuality grade) {
    switch (grade) {
        case CarQuality::B: return 1;
        case CarQuality::A: return 2;
        case CarQuality::S:
        case CarQuality::SS: return 3;
        default: return 0;
    }
}

void CarshowUIItem::SetSelect(int select_id) {
    selectImg->SetActive(carID == select_id);
    // The frame changes at once, but the "on show" mark waits for the delayed call:
    // OnDismatleBySelf and CheckSelectID come here before `carIDs` is written, and reading it now
    // would give the old state.
    DelayCall(0, [this] { ShowShown(); });
}

void CarshowUIItem::ShowShown() {
    index = SlotOf(carID);
    shown->SetActive(index >= 0);
}

void CarshowUIItem::OnSelect() {
    // The card only reports the tap. The open picker listens for it and makes the change.
    EventMgr::Instance().DispatchEvent(EventName::SELECT_CAR_SHOW, carID);
    SoundMgr::PlaySound(Sound::Button);
    GameDataMgr::Instance().taskScheduleData->CheckFinish(TASK_TYPE::shangjiacheliang, "", "");
}

// The picker

Ref<ShowCenterUI_UICtrl> ShowCenterUI_UICtrl::Find() {
    for (const Ref<Node>& window : UIMgr::Instance().UIContent->Children()) {
        const auto picker = window->Get<ShowCenterUI_UICtrl>();
        // A picker that is closing may still be among the windows, so it is passed over.
        if (picker && !picker->IsClosing()) return picker;
    }
    return {};
}

void ShowCenterUI_UICtrl::OnCreate() {
    UICtrl::OnCreate();
    Bind(content, "Content");
    Bind(UnLockTipText, "Content/UnLockTipText");
    Bind(fetterInfoTips, "Tips");
    Bind(traContent, "Content/Scroll View/Viewport/Content");
    circularScrollView = View("Content/Scroll View").GetOrAdd<RecyclingList>();
    circularScrollView->spacing = 16;
    circularScrollView->padding = {12, 6, 12, 6};
    circularScrollView->Init({this, &ShowCenterUI_UICtrl::FillCell});
    AddButtonListener("Content/BgTittle/Close", &ShowCenterUI_UICtrl::Close);
    AddButtonListener("MarkBG", &ShowCenterUI_UICtrl::Close);
    AddButtonListener("Content/BgTittle/FetterBtn", &ShowCenterUI_UICtrl::OnFetterInfo);
    AddButtonListener("Tips/BG", &ShowCenterUI_UICtrl::OnFetterInfoClose);
    // Cards know nothing of their picker; this event is their only way to reach it.
    Listen(EventName::SELECT_CAR_SHOW, &ShowCenterUI_UICtrl::OnSelectCarShow);
    SoundMgr::PlaySound(Sound::Button);
    HomeScreen::HideNomalUI();
}

void ShowCenterUI_UICtrl::Init(Carshow_OnClick& slot) {
    carshow = slot;
    // The state doubles as the car: above 0 it is the car on show, 0 is an empty slot and anything
    // lower is not built.
    carID = slot.State();
    if (carID < CarShowData::kEmpty) {
        // Not built: nothing to pick for, and the home screen comes back.
        HomeScreen::ShowNomalUI();
        GetNode().Destroy();
        return;
    }
    showCarList.clear();
    markCarList.clear();
    fetterBuff.clear();
    ShowFetterButton();
    // The slot's own car goes to the front of the list, and InitCar marks it as selected before
    // the cells are filled.
    if (carID > 0) {
        InitCar(carID);
        showCarList.push_back(carID);
    }
    slot.CameraMoveTo();

    const auto& owned = GameDataMgr::Instance().taskData->tasks;
    UnLockTipText->SetActive(owned.empty());
    for (const auto& task : owned) {
        const int car = task->carId;
        // Keeps each car once. With car 7 on the slot and 3, 7, 3 owned, the list is 7, 3.
        if (std::ranges::find(showCarList, car) == showCarList.end()) showCarList.push_back(car);
        if (SlotOf(car) >= 0) markCarList.push_back(car);
    }
    circularScrollView->GetNode().SetActive(!showCarList.empty());
    // FillCell compares with `selectCarID`, so the list may be shown only after InitCar has set
    // it.
    if (!showCarList.empty()) circularScrollView->ShowList(static_cast<int>(showCarList.size()));

    // Read before the slide starts to move the panel; Close uses the negative of this value for
    // the way out.
    contenYValue = content->AnchoredPosition().y;
    UIMgr::PlayAniTarget(*content, contenYValue, true, kSlideTime);
}

void ShowCenterUI_UICtrl::FillCell(Node& cell, int position) {
    // The list counts its positions from 1, so position 1 is the first car. at() throws for a
    // position outside the list.
    const int car = showCarList.at(position - 1);
    cell.GetOrAdd<CarshowUIItem>().Init(car, car == selectCarID);
}

std::vector<Ref<CarshowUIItem>> ShowCenterUI_UICtrl::Cards() const {
    std::vector<Ref<CarshowUIItem>> cards;
    for (const Ref<Node>& cell : traContent->Children()) {
        // Cells that are switched off may still carry the card of an earlier car, and are left
        // out.
        if (!cell->IsActiveSelf()) continue;
        if (const Ref<CarshowUIItem> card = cell->Get<CarshowUIItem>()) cards.push_back(card);
    }
    // The order of the children need not match what is on screen, so the cards are sorted from
    // left to right.
    std::ranges::sort(cards, {}, [](const Ref<CarshowUIItem>& card) { return card->GetNode().Position().x; });
    return cards;
}

void ShowCenterUI_UICtrl::Close() {
    if (IsClosing()) return;
    UICtrl::Close();
    UIMgr::PlayAniTarget(*content, -contenYValue, false, kSlideTime);
    if (carshow) carshow->ResetCamera();
    SoundMgr::PlaySound(Sound::Button);
    HomeScreen::ShowNomalUI();
}

// Keeps the selection and its union list in step. The button for the union tips follows from that
// list and is hidden while it is empty.
void ShowCenterUI_UICtrl::InitCar(int carId) {
    selectCarID = carId;
    fetterBuff = BuffMgr::UnionBuff(std::to_string(carId));
    ShowFetterButton();
}

void ShowCenterUI_UICtrl::ShowFetterButton() {
    View("Content/BgTittle/FetterBtn").SetActive(!fetterBuff.empty());
}

void ShowCenterUI_UICtrl::OnSelectCarShow(int carId) {
    if (!carshow || carId <= 0) return;
    AnalyticsEvent::exhibition_list_before(SlotCars());
    // Collected as soon as a card is tapped, so the money is taken even if the player then
    // declines the question.
    carshow->OnGetMoney();

    // With car 7 on the slot, a tap on 7 takes it down and a tap on 3 asks first. On an empty
    // slot, a car from another stand is asked about below, while a free car goes up without a
    // question.
    if (carId == selectCarID) return OnDismatleBySelf();
    if (selectCarID != 0) return CheckCarShowClick(carId);

    if (const int from = SlotOf(carId); from >= 0) {
        // This slot showed nothing, so the picked car's whole rate counts as the gain.
        RePlaceCarData data{
            .carId = carId, .replaceState = ShowRateState::Add, .space = from, .count = Car(carId).ShowRate};
        UIMgr::Instance().Open<ReplaceCarUI_UICtrl>("ReplaceCarUI").Init(data, {this, [this, carId, from] {
                                                                                    // The old stand is emptied before the new one is
                                                                                    // filled, so the record never lists the car twice.
                                                                                    TakeFrom(from);
                                                                                    // Set ahead of CheckSelectID, which then finds no
                                                                                    // difference and sends no mark events, only updating
                                                                                    // the cards.
                                                                                    selectCarID = carId;
                                                                                    CheckSelectID(carId);
                                                                                    PutOnSlot(carId);
                                                                                }});
        return;
    }
    CheckSelectID(carId);
    PutOnSlot(carId);
    AnalyticsEvent::exhibition_list_after(SlotCars());
}

void ShowCenterUI_UICtrl::OnDismatleBySelf() {
    // Must come before `selectCarID` is cleared, as it finds the card by it. SetSelect(0) takes
    // the frame off, since no card has car 0.
    for (const Ref<CarshowUIItem>& card : Cards()) {
        if (card->carID == selectCarID) card->SetSelect(0);
    }
    selectCarID = 0;
    fetterBuff.clear();
    ShowFetterButton();
    carshow->OnGetMoney();
    // Written before AfterChange, which would otherwise save the car that has just been taken
    // down.
    Show().carIDs[carshow->Index()] = CarShowData::kEmpty;
    carshow->ShowCar(0);
    AfterChange();
    SoundMgr::PlaySound(Sound::Button);
}

void ShowCenterUI_UICtrl::CheckCarShowClick(int carId) {
    // -1 for a car that is on no stand, which makes this a plain replacement and not a swap.
    const int from = SlotOf(carId);
    const int before = Car(selectCarID).ShowRate;
    const int after = Car(carId).ShowRate;
    RePlaceCarData data{.carId = carId,
                        .replaceState = after < before   ? ShowRateState::Less
                                        : after > before ? ShowRateState::Add
                                                         : ShowRateState::None,
                        .space = from,
                        .count = std::abs(after - before)};
    UIMgr::Instance().Open<ReplaceCarUI_UICtrl>("ReplaceCarUI").Init(data, {this, [this, carId, from] {
                                                                                // A swap empties the other
                                                                                // slot; the car that stood
                                                                                // here goes back to the list.
                                                                                if (from >= 0) {
                                                                                    TakeFrom(from);
                                                                                } else {
                                                                                    // TakeFrom collects this slot too, so only this
                                                                                    // branch has to do it. Visitors may have paid in
                                                                                    // while the question was open.
                                                                                    carshow->OnGetMoney();
                                                                                }
                                                                                CheckSelectID(carId);
                                                                                PutOnSlot(carId);
                                                                            }});
}

// Clears another stand for a car that is moving here. It doesn't save: the callers go on to
// PutOnSlot, which does.
void ShowCenterUI_UICtrl::TakeFrom(int slot) {
    if (carshow) carshow->OnGetMoney();
    const Ref<CarshowCtrl> hall = CarshowCtrl::Existing();
    if (const Ref<Carshow_OnClick> other = hall ? hall->Slot(slot) : nullptr) {
        other->OnGetMoney();
        other->ShowCar(0);
    }
    // Done even when the scene has no object for the slot, and after the collection, which still
    // needs the car in the record.
    Show().carIDs[slot] = CarShowData::kEmpty;
}

void ShowCenterUI_UICtrl::CheckSelectID(int id) {
    // Compares with the car selected so far, so this has to run before PutOnSlot overwrites
    // `selectCarID`. The old car loses its mark first, then the new one gets it.
    if (id >= 0 && id != selectCarID) {
        EventMgr& events = EventMgr::Instance();
        events.DispatchEvent(EventName::UPDATE_SELECTMARKICON, CarSelectMarkInfo{selectCarID, false});
        events.DispatchEvent(EventName::UPDATE_SELECTMARKICON, CarSelectMarkInfo{id, true});
    }
    for (const Ref<CarshowUIItem>& card : Cards()) card->SetSelect(id);
}

void ShowCenterUI_UICtrl::PutOnSlot(int carId) {
    if (!carshow) return;
    selectCarID = carId;
    // From here SlotOfCar finds the car on this slot, which is what the cards' delayed marks read.
    Show().carIDs[carshow->Index()] = carId;
    for (const Ref<CarshowUIItem>& card : Cards()) card->SetSelect(carId);
    RecoverEffect();
    InitCar(carId);
    // Also returns the model of a replaced car to the pool, so PutOnSlot needs no take-down first.
    carshow->ShowCar(carId);
    AfterChange();
}

// The last step of every change. Callers have written `carIDs` by now, so that the save has the
// final set of cars.
void ShowCenterUI_UICtrl::AfterChange() {
    // The buffs follow the cars at once, also after a take-down, a move, a swap or a replacement.
    BuffMgr::Instance().InitCarshowBuff();
    GameDataMgr::Instance().SaveCarShowData();
}

void ShowCenterUI_UICtrl::RecoverEffect() {
    // On the slot, which outlives the picker: the effect goes back to the pool even if the picker has
    // closed by then.
    Node& effect = GamePool::Instance().GetEffect("Celebrate");
    const Ref<Node> site = carshow->GetNode();
    effect.SetPosition(site->Position());
    // The lambda holds the effect and not the picker, and checks that the node still exists when
    // the time is up.
    carshow->DelayCall(kCelebrationTime, [played = Ref<Node>(effect)] {
        if (played) GamePool::Instance().RecoveryEffect(played);
    });
}

void ShowCenterUI_UICtrl::OnFetterInfo() {
    if (fetterBuff.empty()) return;
    // Panel already open: the opening clip is played again. Otherwise switching it on is enough to
    // show it.
    if (fetterInfoTips->IsActiveSelf()) {
        if (const Ref<Animator> clips = fetterInfoTips->Get<Animator>()) clips->Play("ShowCarTips");
    } else {
        fetterInfoTips->SetActive(true);
    }
    // Entry 0 is skipped and entry n fills CarInfo<n>, so a list of three fills two places. A
    // missing place or an unknown car is passed over and the rest still appear.
    for (std::size_t n = 1; n < fetterBuff.size(); ++n) {
        const Ref<Node> info = fetterInfoTips->Find(fmt::format("Content/TIPS/CarInfo{}", n));
        if (!info) continue;
        const CarHandbookConfig* car = GameConfigDataBase::GetConfigData<CarHandbookConfig>(fetterBuff[n]);
        if (car == nullptr) continue;
        info->At<Image>("Icon").sprite = GamePool::GetSprite(car->Picture());
        info->At<Text>("Text").text = LanMgr::GetStr(car->CarName);
    }
}

void ShowCenterUI_UICtrl::OnFetterInfoClose() {
    constexpr Seconds kCloseClip = 0.2f;
    // The panel stays active while the closing clip plays, and is switched off by the delayed call
    // below.
    if (const Ref<Animator> clips = fetterInfoTips->Get<Animator>()) clips->Play("ShowCarTipsClose");
    // Its backdrop would go on taking the picker's taps.
    DelayCall(kCloseClip, [this] { fetterInfoTips->SetActive(false); });
}

}  // namespace game
