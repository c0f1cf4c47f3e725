/*
 * Runs one show slot: it reads the slot's state from the shared record, puts the matching car
 * model in place and gathers what visitors pay. The state is in `carIDs` and the saved pile in
 * `moneyTimes`, both under `index`, so OnCreate works that out before anything else. `totalMoney`
 * is the working copy of the pile, and a change to one is written to the other and saved. A
 * leaving visitor arrives as an UPDATE_CARDSHOWMONEY event, which adds to the pile; OnGetMoney
 * empties it again.
 */
#include "game/business/carshow/Carshow_OnClick.h"

#include <cmath>

#include "game/business/carshow/CarshowCtrl.h"
#include "game/business/carshow/ShowCenterUI_UICtrl.h"
#include "game/business/visitors/VisitorInfo.h"
#include "game/data/GameDataMgr.h"
#include "game/data/MissionReports.h"
#include "game/data/tables/BusinessTables.h"
#include "game/data/tables/CarTables.h"
#include "game/data/tables/WorkshopTables.h"
#include "game/framework/camera/CameraCtrl.h"
#include "game/framework/events/EventMgr.h"
#include "game/framework/money/BigNumber.h"
#include "game/framework/pool/GamePool.h"
#include "game/framework/scene/GameMgr.h"
#include "game/framework/sound/SoundMgr.h"
#include "game/framework/windows/UIMgr.h"
#include "game/services/analytics/AnalyticsEvent.h"
#include "game/workshop/construction/UnlockCD_UICtrl.h"
#include "game/workshop/construction/UnlockSpace_UICtrl.h"
#include "game/workshop/records/WorkshopData.h"

namespace game {

namespace {

constexpr Seconds kCloseUpTime = 0.3f;
constexpr float kCloseUpFov = 15;
constexpr Vec3 kFacingOut{0, 180, 0};

CarShowData& Show() {
    return CarshowCtrl::Data();
}

/// The car's share of a visit, a whole number: the percentages' whole-number divisions set the
/// balance, S by 10 where the others divide by 100.
std::int64_t GradeFactor(CarQuality grade) {
    const GameConfig& config = GameConfig::Instance();
    switch (grade) {
        // With a setting of 250, S gives 250 / 10 + 1 = 26, while A gives 250 / 100 + 1 = 3. The
        // added 1 keeps a small setting from wiping out the income.
        case CarQuality::S: return config.car_S_Quality_Per / 10 + 1;
        case CarQuality::A: return config.car_A_Quality_Per / 100 + 1;
        case CarQuality::B: return config.car_B_Quality_Per / 100 + 1;
        case CarQuality::SS: return config.car_SS_Quality_Per / 100 + 1;
        default: return config.car_C_Quality_Per / 100 + 1;
    }
}

}  // namespace

void Carshow_OnClick::OnCreate() {
    Node& slot = GetNode();
    const std::string_view name = slot.name;
    const std::size_t mark = name.rfind('_');
    // "bookCar_3" gives 2. A name without an underscore, or with no number after it, ends up as
    // slot 0, and the clamp below keeps a number that is too high on the last slot.
    index = mark == std::string_view::npos ? 0 : std::atoi(std::string(name.substr(mark + 1)).c_str()) - 1;
    index = std::clamp(index, 0, CarShowData::kSlots - 1);

    car_id = State();
    if (const Ref<Node> view = slot.Find("ViewPos")) viewPos = view->Position();
    gold3D = slot.Find("Gold_3D/Gold");
    ShowCar(car_id);

    // The pile must exist before RefreshPile below, which does nothing without it.
    if (!spaceMoney) {
        spaceMoney = GamePool::Instance().GetUIItem("SpaceMoney").GetOrAdd<SpaceMoney>();
        spaceMoney->Init(*this);
    }
    // The record holds the pile as a float; the running total is a whole number, so it is
    // converted once here.
    totalMoney = Saturate(Show().moneyTimes[index]);
    RefreshPile();
    EventMgr::Instance().AddListener(EventName::UPDATE_CARDSHOWMONEY, this,
                                     &Carshow_OnClick::UpdateCardShowMoney);
}

void Carshow_OnClick::OnDispose() {
    // The listener goes first, so that no visitor is booked on a slot that has given back its
    // pile. Each exchange clears the member before the pool gets the object.
    EventMgr::Instance().RemoveListeners(this);
    if (carModel) GamePool::Instance().RecoveryObj(std::exchange(carModel, nullptr));
    if (spaceMoney) GamePool::Instance().RecoveryUIItem(std::exchange(spaceMoney, nullptr));
}

int Carshow_OnClick::State() const {
    // Read from the record on every call and not from `car_id`, so a change that the picker writes
    // to `carIDs` counts at once.
    return Show().carIDs[index];
}

void Carshow_OnClick::OnClick() {
    const int state = State();
    // An empty slot and one with a car both open the picker. A locked slot matches neither branch,
    // so its tap does nothing.
    if (state >= CarShowData::kEmpty) {
        UIMgr::Instance().Open<ShowCenterUI_UICtrl>("ShowCenterUI").Init(*this);
    } else if (state == CarShowData::kNextToBuild) {
        UIMgr& windows = UIMgr::Instance();
        // No countdown left means that the build has yet to be started; otherwise the countdown
        // window opens with the full build time. Slots count from 0 and the table rows from 1, so
        // slot 2 reads row 3.
        if (GameDataMgr::Instance().GetUnlockCD(WORK_SPACE::CARSHOW) <= 0) {
            windows.Open<UnlockSpace_UICtrl>("UnlockSpaceUI").Init(WORK_SPACE::CARSHOW);
        } else {
            const int seconds = GameConfigDataBase::Require<CarShowUnLookConfig>(index + 1).BulidingCd;
            windows.Open<UnlockCD_UICtrl>("UnlockCDUI").Init(WORK_SPACE::CARSHOW, seconds);
        }
    }
}

std::int64_t Carshow_OnClick::Money() const {
    // Without a car the slot reports 0 whatever `totalMoney` holds, which is why the picker
    // collects before it empties a slot.
    return State() < 1 ? 0 : totalMoney;
}

void Carshow_OnClick::OnGetMoney() {
    GetMoenyCount();
}

// Changes the model only. Callers write `carIDs` themselves, and the old model returns to the pool
// before the next one is fetched.
void Carshow_OnClick::ShowCar(int carId) {
    GamePool& pool = GamePool::Instance();
    if (carModel) pool.RecoveryObj(std::exchange(carModel, nullptr));
    car_id = carId;
    if (carId <= 0) return;
    const auto& car = GameConfigDataBase::Require<CarHandbookConfig>(carId);
    Node& model = pool.GetCar(car.ModelName);
    const Ref<Node> container = GetNode().Find("CarContainer");
    model.SetParent(container ? container : Ref<Node>(GetNode()), Keep::LocalPose);
    // Set after SetParent, which keeps the local pose: a pooled model could otherwise stand where
    // its last user left it.
    model.SetLocalPosition(Vec3(0));
    model.SetLocalEuler(kFacingOut);
    carModel = model;
}

void Carshow_OnClick::CameraMoveTo() {
    CameraCtrl& camera = *GameMgr::Instance().cameraCtrl;
    camera.MoveTo(viewPos, kCloseUpTime, {}, Ease::OutSine);
    // Same duration as the move, so that the zoom and the travel end together.
    camera.ChangeFOVTo(kCloseUpFov, kCloseUpTime);
}

void Carshow_OnClick::ResetCamera() {
    CameraCtrl& camera = *GameMgr::Instance().cameraCtrl;
    // Only the field of view goes back; the camera stays where it is.
    camera.ChangeFOVTo(camera.startFOV, kCloseUpTime);
}

CarQuality Carshow_OnClick::StringToEnum(std::string_view grade) {
    if (grade == "A") return CarQuality::A;
    if (grade == "B") return CarQuality::B;
    if (grade == "S") return CarQuality::S;
    if (grade == "SS") return CarQuality::SS;
    // An empty or unknown grade counts as C. The match is exact, so "a" is a C too.
    return CarQuality::C;
}

void Carshow_OnClick::GetBaseMoney() {
    const int car = State();
    if (car < 1) {
        GetBaseMoneyCount = 0;
        return;
    }
    const GameDataMgr& data = GameDataMgr::Instance();
    baseMoney = GameConfigDataBase::Require<ShengwanLv>(data.Level()).ShowBase;
    const std::int64_t average = data.workshopData->GetWorkshopAverageY();
    const std::int64_t factor =
        GradeFactor(StringToEnum(GameConfigDataBase::Require<CarHandbookConfig>(car).Grade));
    // An average of 100, a base of 20 and a factor of 2 give 4000 * 0.05 = 200. The product is
    // formed in whole numbers before it is scaled.
    GetBaseMoneyCount = static_cast<float>(static_cast<double>(average * baseMoney * factor) * 0.05);
}

void Carshow_OnClick::UpdateCardShowMoney(const VisitorInfo& visitor) {
    GetBaseMoney();
    // All slots hear the event and renew their base income, but only the visitor's own slot is
    // paid: target space 2 pays slot 4.
    if (CarshowCtrl::SlotOfSpace(visitor.targetTruckSpace) != index) return;

    if (const int car = State(); car > 0) {
        const CarQuality grade = StringToEnum(GameConfigDataBase::Require<CarHandbookConfig>(car).Grade);
        const GameConfig& config = GameConfig::Instance();
        // Whole-number divisions: a share below 100 gives nothing.
        const int share =
            visitor.visitorLevel <= grade ? config.satisfaction / 100 : config.dissatisfied / 100;
        // A base of 200.4 with a setting of 150 gives a share of 150 / 100 = 1 and earns 201, as a
        // started coin counts in full. The sum then stops at the type's limit instead of wrapping
        // round.
        const float earned = std::ceil(GetBaseMoneyCount * static_cast<float>(share));
        totalMoney = SaturatingAdd(totalMoney, Saturate(earned));
    }
    // Straight to float: the pile may pass what 32 bits hold.
    Show().moneyTimes[index] = static_cast<float>(totalMoney);
    GameDataMgr::Instance().SaveCarShowData();
    RefreshPile();
}

void Carshow_OnClick::GetMoenyCount() {
    CarShowData& show = Show();
    // Makes a repeated call harmless, which the picker relies on: it may collect the same slot
    // twice in one change.
    if (totalMoney == 0 || show.moneyTimes[index] == 0) return;
    // Taken before the total is cleared, for the report at the end. The pile's own GetMoney also
    // runs while `totalMoney` still has the sum.
    const int amount = Saturate<int>(totalMoney);
    if (spaceMoney) spaceMoney->GetMoney();
    show.moneyTimes[index] = 0;
    totalMoney = 0;
    GameDataMgr::Instance().SaveCarShowData();
    SoundMgr::PlaySound(Sound::RES_GoldCoins);
    MissionReports::Instance().AddDaily("4", 1, true);
    AnalyticsEvent::showroom_award(index + 1, show.carIDs[index], {{"MONEY", amount}});
}

void Carshow_OnClick::RefreshPile() {
    if (spaceMoney) spaceMoney->SetMoney();
}

}  // namespace game
