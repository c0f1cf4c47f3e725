/*
 * Runs the lucky wheel from payment to prize. A video or diamonds lead to ShowADCallBack, which
 * draws the prize, saves it as owed and starts the spin; Tick then turns the wheel each frame
 * until WheelSpin reports the stop, and GetAward pays. The prize is therefore fixed before the
 * wheel moves, and the animation only travels to it. Closing, quitting and reopening after a crash
 * join the same path by snapping the wheel to its prize and calling GetAward. The saved LuckyData
 * decides the price, the wait and whether a prize is still owed.
 */
#include "game/missions/wheel/LuckyTurntable_UICtrl.h"

#include "game/data/GameDataMgr.h"
#include "game/data/PlayerData.h"
#include "game/data/save/SaveUtil.h"
#include "game/framework/buying/RefusalAnswers.h"
#include "game/framework/core/GameUtils.h"
#include "game/framework/launch/Ads.h"
#include "game/framework/launch/GameLaunch.h"
#include "game/framework/rewards/Rewards.h"
#include "game/framework/widgets/StarShineComp.h"
#include "game/framework/windows/HomeScreen.h"
#include "game/framework/windows/Window.h"
#include "game/missions/MissionMgr.h"
#include "game/missions/handbook/HandbookUnLookInfo_UICtrl.h"
#include "game/missions/records/TaskScheduleData.h"
#include "game/services/ads/AdPlacements.h"
#include "game/services/analytics/AnalyticsEvent.h"
#include "game/usedcar/story/TaskData.h"
#include "game/workshop/records/WorkshopData.h"

namespace game {

namespace {

constexpr int kAwardIcons = 15;
constexpr int kFirstSector = 2;  ///< The wheel's children before its sectors.

// The row for the spins already made. Past the end the last row goes on applying: with 8 rows, a
// chanceNum of 10 reads row 7. The table must have at least one row.
const LuckyTurntableDiamondConcumeConfig& PriceRow(int chanceNum) {
    const auto& rows = GameConfigDataBase::GetConfigDatas<LuckyTurntableDiamondConcumeConfig>();
    return *rows.at(std::clamp<std::size_t>(chanceNum, 0, rows.size() - 1));
}

}  // namespace

LuckyTurntable_UICtrl& LuckyTurntable_UICtrl::Open() {
    return UIMgr::Instance().Open<LuckyTurntable_UICtrl>("LuckyTurntableUI");
}

void LuckyTurntable_UICtrl::OnCreate() {
    UICtrl::OnCreate();
    Bind(turntable, "Content/Turntable");
    Bind(adButton, "Content/AD_Button");
    Bind(diamondButton, "Content/Diamond_Button");
    Bind(closeButton, "Content/CloseButton");
    Bind(timeText, "Content/AD_Button/TimeText");
    Bind(adCountText, "Content/AD_Button/AdCountText");
    Bind(priceText, "Content/Diamond_Button/Text");
    Bind(light1, "Content/Light/light1");
    Bind(light2, "Content/Light/light2");
    timeText->text.clear();
    // Kept because SetButtonEnable moves the diamond button to the centre and needs this to put it
    // back.
    originDiamondX = diamondButton->LocalPosition().x;
}

void LuckyTurntable_UICtrl::OnBegin() {
    // The saved record and then the prize list must be loaded first, as the owed prize further
    // down is looked up in both.
    UpdateLuckyData();
    SetAwards();
    SetChance();
    HomeScreen::HideNomalUI();
    // Every listener, the diamond button's too, ends when the window starts closing.
    AddButtonListener("Content/AD_Button", &LuckyTurntable_UICtrl::StartTurn);
    AddButtonListener("Content/CloseButton", &LuckyTurntable_UICtrl::Close);
    AddButtonListener("Content/Diamond_Button", &LuckyTurntable_UICtrl::UseDiamondClick);
    for (const Ref<Node>& star : View("Content/Star").Children())
        starShineList.emplace_back(star->GetOrAdd<StarShineComp>());

    PlayerData& player = *GameDataMgr::Instance().playerData;
    AnalyticsEvent::event_Lucky_turntable(++player.event_Lucky_turntable_click_times);
    GameDataMgr::Instance().SavePlayerData();

    // A spin that a crash cut off is paid now, with its prize under the pointer.
    if (luckyData.IsOwed()) {
        if (luckyData.owedIndex < static_cast<int>(awards.size())) {
            award = awards.at(luckyData.owedIndex);
            curState = luckyData.owedState;
            Quat rotation = turntable->LocalRotation();
            // Start only sets the target and Finish jumps to it, so the wheel shows the prize
            // without turning.
            spin.Start(award->index);
            spin.Finish(rotation);
            turntable->SetLocalRotation(rotation);
            GetAward();
        } else {  // The prize table has changed since.
            luckyData.Owe(LuckyData::kNoPrize, TurnState::None);
            SaveLucky();
        }
    }
}

void LuckyTurntable_UICtrl::UpdateLuckyData() {
    totalCount = GameConfigDataBase::GetLength<LuckyTurntableDiamondConcumeConfig>();
    luckyData = SaveUtil::LoadData<LuckyData>(SavePath::LUCKY_DATA);
    luckyData.Open(totalCount, Time::Now());
    // When the day's spins have used up the price rows, no wait is counted here; StartTurn refuses
    // video spins from then on.
    if (luckyData.chanceNum < totalCount) StartCountDownTime();
    adButton->SetActive(luckyData.CanWatchAd());
    adCountText->text = fmt::format("{}/{}", luckyData.adCount, LuckyData::kAdLimit);
}

void LuckyTurntable_UICtrl::SetAwards() {
    awards.clear();
    pro.clear();
    const auto& rows = GameConfigDataBase::GetConfigDatas<LuckyTurntableRewordConfig>();
    for (std::size_t i = 0; i < rows.size(); ++i) {
        // The row number becomes the prize's index. It also finds the weight in pro, the sector on
        // the wheel and the stop angle, so the order of rows must match the order of sectors.
        awards.push_back(Award::FromRow(*rows[i], static_cast<int>(i)));
        pro.push_back(rows[i]->Weight);
    }
    const auto& sectors = turntable->Children();
    // Prize 0 belongs to child 2. The loop ends with whichever runs out first, prizes or sectors.
    for (std::size_t i = 0; i < awards.size() && i + kFirstSector < sectors.size(); ++i) {
        const Award& prize = awards[i];
        Node& sector = *sectors[i + kFirstSector];
        sector.At<Text>("Bg/Num").text = prize.Label();
        Image& icon = sector.At<Image>("Bg/Reward");
        icon.sprite =
            GamePool::GetSprite(prize.TYPE == AWARD_TYPE::CAR ? GetCarSprite(prize.CarId()) : prize.Icon());
        if (prize.TYPE == AWARD_TYPE::EXP) icon.SetNativeSize();
    }
}

void LuckyTurntable_UICtrl::SetChance() {
    if (GameLaunch::Instance().isDebug) SetButtonEnable(true);
}

void LuckyTurntable_UICtrl::StartCountDownTime() {
    const LuckyTurntableDiamondConcumeConfig& row = PriceRow(luckyData.chanceNum);
    priceText->text = std::to_string(row.Consume);
    scenminuteTime = luckyData.CooldownLeft(row.CDTime, Time::Now());
    iscoolding = scenminuteTime > 0;
    timeText->text = iscoolding ? GetHMSTime(scenminuteTime) : "";
    ShowCoolingLook(iscoolding);
}

// Changes only the button's background; what blocks a video spin during the wait is iscoolding, in
// StartTurn.
void LuckyTurntable_UICtrl::ShowCoolingLook(bool cooling) {
    adButton->At("Bg").SetActive(!cooling);
    adButton->At("Bg2").SetActive(cooling);
}

std::string LuckyTurntable_UICtrl::GetHMSTime(double seconds) {
    return GameUtils::GetHMSTime(static_cast<Seconds>(seconds));
}

std::string LuckyTurntable_UICtrl::GetCarSprite(int carId) {
    // A temporary Award, so that the path of a car picture is written in one place.
    return Award(AWARD_TYPE::CAR, static_cast<float>(carId), 0).Icon();
}

void LuckyTurntable_UICtrl::SetButtonEnable(bool enable) {
    const bool showsAd = enable && luckyData.CanWatchAd();
    adButton->SetActive(showsAd);
    diamondButton->SetActive(enable);
    Vec3 at = diamondButton->LocalPosition();
    // With the video button hidden, the diamond button takes the middle, at x 0.
    at.x = showsAd ? originDiamondX : 0;
    diamondButton->SetLocalPosition(at);
}

void LuckyTurntable_UICtrl::StartTurn() {
    if (iscoolding || luckyData.chanceNum >= totalCount || IsTurning()) return;
    isDimond = false;
    // Before the request: a member's video counts as watched at once.
    curState = TurnState::AD;
    Ads::ShowAD(AdPlacement::kLuckyWheel, {this, &LuckyTurntable_UICtrl::ShowADCallBack});
}

void LuckyTurntable_UICtrl::UseDiamondClick() {
    if (IsTurning()) return;
    // GetRandomAward saves curState with the prize, so it has to be set before ShowADCallBack
    // runs.
    curState = TurnState::Diam;
    const int price = PriceRow(luckyData.chanceNum).Consume;
    const Terms terms{.prices = {Price::Diamonds(price)}};
    // A refusal is shown to the player and ends the call here, so no spin starts.
    if (const auto why = Take(terms, [&] {
            priceText->text = std::to_string(price);
            isDimond = true;
        }))
        return ShowRefusal(*why);
    ShowADCallBack();
}

void LuckyTurntable_UICtrl::ShowADCallBack() {
    // Checked again here because a video's callback can come later than the click, when the window
    // is closing or another spin has begun.
    if (IsTurning() || IsClosing()) return;
    // Both spin buttons and the close button stay hidden until GetAward brings them back.
    SetButtonEnable(false);
    closeButton->SetActive(false);
    GetRandomAward();
    spin.Start(award->index);
    for (const Ref<Node>& sector : turntable->Children()) {
        // The children before the sectors are visited too, so a node without a Select is passed
        // over.
        if (const Ref<Node> select = sector->Find("Select")) select->SetActive(false);
    }
    for (const Ref<StarShineComp>& star : starShineList) star->SetState(false);
    MissionMgr::Instance().AddMissions({"52", "53", "54"}, 1, true);

    GameDataMgr& data = GameDataMgr::Instance();
    PlayerData& player = *data.playerData;
    const std::string kind = boost::describe::enum_to_string(award->TYPE, "");
    AnalyticsEvent::event_Lucky_turntable_Watch(++player.event_Lucky_turntable_Watch_times,
                                                std::to_string(data.Popularity()), kind);
    data.SavePlayerData();
    // The cast drops the fraction, so 2.5 minutes is reported as 2; for a car the number is its
    // id.
    AnalyticsEvent::luck_turntable(fmt::format("{0} : {1}", kind, static_cast<std::int64_t>(award->num)),
                                   isDimond ? "Dimond" : "AD");
    ShowCoolingLook(true);
}

void LuckyTurntable_UICtrl::GetRandomAward() {
    GameDataMgr::Instance().taskScheduleData->CheckFinish(TASK_TYPE::zhuanpan, "", "");
    OrderedMap<int, int> weights;
    // Keys are row numbers, so the key drawn is directly an index into awards: weights 10, 30 and
    // 60 become 0:10, 1:30, 2:60.
    for (std::size_t i = 0; i < pro.size(); ++i) weights[static_cast<int>(i)] = pro[i];
    award = awards.at(GameUtils::GetChance(weights));
    luckyData.Owe(award->index, curState);
    // Written before the wheel turns, which lets OnBegin find the debt if the game dies during the
    // spin.
    SaveLucky();
}

void LuckyTurntable_UICtrl::Tick() {
    const Seconds dt = Time::Delta();
    if (iscoolding) {
        scenminuteTime -= dt;
        timeText->text = GetHMSTime(std::max(scenminuteTime, 0.0));
        // Strictly below zero: at exactly zero the text still shows, and the wait ends on a later
        // frame.
        if (scenminuteTime < 0) {
            iscoolding = false;
            timeText->text.clear();
            ShowCoolingLook(false);
        }
    }
    // Called while idle as well, since WheelSpin also makes the slow drift.
    Rotate(dt);
}

void LuckyTurntable_UICtrl::Rotate(Seconds dt) {
    Quat rotation = turntable->LocalRotation();
    // Read before Step, which clears the flag in the last frame; the lamps are thus still updated
    // in that frame.
    const bool wasTurning = IsTurning();
    const bool stops = spin.Step(rotation, dt);
    turntable->SetLocalRotation(rotation);
    if (wasTurning) {
        const bool first = spin.IsFirstLampLit();
        light1->SetActive(first);
        light2->SetActive(!first);
    }
    // Step returns true once for each spin, so the payment below runs once.
    if (!stops) return;
    GetAward();
    for (const Ref<StarShineComp>& star : starShineList) star->Init(StarShineType::luckyTurn);
}

void LuckyTurntable_UICtrl::StopAndPay(bool show) {
    // A spin that has already stopped was paid by Rotate, so there is nothing left to do.
    if (!IsTurning()) return;
    Quat rotation = turntable->LocalRotation();
    spin.Finish(rotation);
    turntable->SetLocalRotation(rotation);
    GetAward(show);
}

void LuckyTurntable_UICtrl::GetAward(bool show) {
    // Needs both a prize in memory and a debt in the record, so a repeated call pays nothing.
    if (!award || !luckyData.IsOwed()) return;
    GameDataMgr& data = GameDataMgr::Instance();
    const Vec3 from = turntable->Children().at(award->index + kFirstSector)->At("Bg/Reward").Position();
    // Worked out with the income at the time of payment. A prize carried over from a crash uses
    // the income at the next opening, not that of the draw.
    const std::int64_t amount = award->Amount(data.workshopData->GetOfflineAverage());
    // The wheel's EXP prize is paid out as popularity.
    const AWARD_TYPE paid = award->TYPE == AWARD_TYPE::EXP ? AWARD_TYPE::POPULARITY : award->TYPE;
    if (award->TYPE == AWARD_TYPE::CAR) {
        if (show) {
            HandbookUnLookInfo_UICtrl::GrantCar(award->CarId());
            SoundMgr::PlaySound(Sound::Button);
        } else {
            // With no popup to hand the car over, it is put into the task data and saved at once.
            data.taskData->AddPrize(award->CarId());
            data.SaveTaskData();
        }
    } else if (show) {
        UIMgr::Instance().AwardAnim(paid, amount, from, kAwardIcons);
    } else {
        Rewards::Grant(paid, amount);
    }

    SetChance();
    if (show) SoundMgr::PlaySound(Sound::SellingSuccess);
    // Must come before StartCountDownTime and SetButtonEnable, which read this record for the next
    // spin's price, wait and video button.
    luckyData.Count(totalCount, Time::Now());
    adCountText->text = fmt::format("{}/{}", luckyData.adCount, LuckyData::kAdLimit);
    SaveLucky();
    award.reset();
    StartCountDownTime();
    SetButtonEnable(true);
    closeButton->SetActive(true);
}

void LuckyTurntable_UICtrl::SaveLucky() const {
    SaveUtil::SaveData(SavePath::LUCKY_DATA, luckyData);
}

void LuckyTurntable_UICtrl::Close() {
    if (IsClosing()) return;
    // Pays before the base class starts closing, while the wheel is still there to show where the
    // prize flies from.
    StopAndPay(true);
    UICtrl::Close();
    SoundMgr::PlaySound(Sound::Button);
    HomeScreen::ShowNomalUI();
}

void LuckyTurntable_UICtrl::OnQuit() {
    // Pays without animation, so the reward is booked within this call and does not depend on
    // later frames.
    StopAndPay(false);
}

}  // namespace game
