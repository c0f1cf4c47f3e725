/*
 * Shows the prices, reports and buttons for the candidates of the check scene and carries out the
 * purchase. The stage calls Init once and OnLookTarget on each change of spot; the buttons call
 * back into the stage to look, inspect or exchange. The first inspection of a batch is free and
 * later ones follow a video. A purchase is booked in one go, may move the plot on, and ends the
 * visit through OnClose. Guards on leaving, buying and running sequences keep the handlers from
 * overlapping.
 */
#include "game/usedcar/check/CheckUsedCarUI_UICtrl.h"

#include "engine/tween/Tween.h"
#include "game/data/GameDataMgr.h"
#include "game/data/MissionReports.h"
#include "game/data/tables/CarTables.h"
#include "game/data/tables/UsedCarTables.h"
#include "game/framework/buying/RefusalAnswers.h"
#include "game/framework/dialogs/Tips_UICtrl.h"
#include "game/framework/launch/Ads.h"
#include "game/framework/scene/GameMgr.h"
#include "game/framework/windows/Window.h"
#include "game/missions/records/TaskScheduleData.h"
#include "game/services/analytics/AnalyticsEvent.h"
#include "game/services/analytics/AttributionEvent.h"
#include "game/usedcar/chat/BusinessBuyChatUI_UICtrl.h"
#include "game/usedcar/check/CheckUsedCar.h"
#include "game/usedcar/story/TaskData.h"

namespace game {

namespace {

constexpr Seconds kBarAfterLook = 0.5f;
constexpr Seconds kBarAfterReport = 2;
constexpr Seconds kPriceScale = 0.5f;
constexpr float kLookedAtPriceScale = 2;
constexpr float kCheckLabelRoomForIcon = 26;  ///< Of the inspect button's label beside the video icon.
constexpr std::string_view kCheckAd = "event_UsedCar_AD.检查车辆";
constexpr std::string_view kChangeAd = "event_UsedCar_AD.换一批车";
constexpr std::string_view kFiveStarFrame = "Sprite/SpriteIcon/031-验车/五星底框.png";
constexpr std::string_view kStarFrame = "Sprite/SpriteIcon/031-验车/无五星底框.png";
constexpr int kBuyStage = 1;  ///< Of the used-car tasks: buying a car.

std::string Plain(std::int64_t number) {
    return GameUtils::NumToStr(number);
}

}  // namespace

void CheckUsedCarUI_UICtrl::OnCreate() {
    UICtrl::OnCreate();
    Bind(mask, "BG");
    Bind(showCarName, "ShowCarName");
    Bind(carNameLine, "ShowCarName/Name");
    Bind(carNameText, "ShowCarName/Name/Text");
    for (std::size_t i = 0; i < prices.size(); ++i) {
        const std::string path = "ShowCarName/Price_" + std::to_string(i + 1);
        Bind(prices[i], path);
        Bind(priceText[i], path + "/Text");
    }
    Bind(showCarInfo, "ShowCarInfo");
    Bind(carNameText1, "ShowCarInfo/checkInfo/BG2/Image/Name");
    Bind(yearText, "ShowCarInfo/checkInfo/Year/Text");
    Bind(faultText, "ShowCarInfo/checkInfo/Fault/Text");
    Bind(buyPriceText, "ShowCarInfo/checkInfo/BuyPrice/Text");
    Bind(currentPriceText, "ShowCarInfo/checkInfo/CurrentPrice/Text");
    Bind(infoAnim, "ShowCarInfo/checkInfo");
    Bind(startBg, "ShowCarInfo/checkInfo/StartBg");
    Bind(contentTf, "ShowCarInfo/checkInfo/StartBg/Content");
    Bind(buttons, "Buttons");
    Bind(guide, "Guide");

    // Each button is kept as its node, since the layouts switch buttons by showing and hiding
    // them.
    leftBtn = AddButtonListener("Buttons/leftBtn", &CheckUsedCarUI_UICtrl::OnLeft)->GetNode();
    rightBtn = AddButtonListener("Buttons/rightBtn", &CheckUsedCarUI_UICtrl::OnRight)->GetNode();
    checkBtn = AddButtonListener("Buttons/checkBtn", &CheckUsedCarUI_UICtrl::OnCheck)->GetNode();
    Bind(checkADImg, "Buttons/checkBtn/Image");
    recycleBtn = AddButtonListener("Buttons/recycleBtn", &CheckUsedCarUI_UICtrl::OnBuy)->GetNode();
    closeBtn = AddButtonListener("Buttons/CloseButton", &CheckUsedCarUI_UICtrl::OnGiveup)->GetNode();
    sureBtn = AddButtonListener("Buttons/sureBtn", &CheckUsedCarUI_UICtrl::OnSure)->GetNode();
    changeBtn = AddButtonListener("Buttons/changeBtn", &CheckUsedCarUI_UICtrl::OnChange)->GetNode();
    backBtn = AddButtonListener("Buttons/backBtn", &CheckUsedCarUI_UICtrl::OnBack)->GetNode();
}

// Called by the stage once its three candidates exist, which the use of front() below relies on.
// It sets up the overview: prices in view, with the name line, report, button bar and mask hidden.
void CheckUsedCarUI_UICtrl::Init(CheckUsedCar& scene) {
    checkUsedCar = scene;
    isFreeCheck = true;
    showCarName->SetActive(true);
    carNameLine->SetActive(false);
    showCarInfo->SetActive(false);
    buttons->SetActive(false);
    mask->SetActive(false);

    AnalyticsEvent::Cars cars;
    const auto& candidates = scene.Candidates();
    for (std::size_t i = 0; i < candidates.size(); ++i) {
        priceText[i]->text = Plain(candidates[i].config->orginPrice);
        // The report counts cars from one, so position 11 is sent as 12.
        cars.push_back({candidates[i].data->carIndex + 1, Plain(candidates[i].data->newCarPrice)});
    }
    AnalyticsEvent::event_recycling_in(cars);
    AnalyticsEvent::Identify_Car_task(candidates.front().config->id, "1000", true);
}

// The price labels are screen elements pinned to points in the scene, so they are placed again on
// each call while the camera moves. Until Init has handed over the stage there is nothing to
// follow.
void CheckUsedCarUI_UICtrl::LateTick() {
    if (!checkUsedCar) return;
    for (std::size_t i = 0; i < prices.size(); ++i) {
        GameUtils::SetUIItemPosition(checkUsedCar->ShowMoney(static_cast<int>(i)), *prices[i]);
    }
}

// Counted from the candidates each time rather than stored, so a new batch starts at zero by
// itself.
int CheckUsedCarUI_UICtrl::CheckedCount() const {
    return static_cast<int>(std::ranges::count_if(checkUsedCar->Candidates(), &RecycleCarData::isCheck));
}

// Looking

void CheckUsedCarUI_UICtrl::OnLookTarget(int index) {
    guide->SetActive(false);
    mask->SetActive(true);
    const RecycleCarData& candidate = checkUsedCar->Candidates().at(static_cast<std::size_t>(index));
    // The test for all cars comes first, because a car of a fully inspected batch is also
    // inspected itself. With two of three checked, a checked car gets the checking layout and the
    // third one uncheck.
    const ButtonState layout = CheckedCount() == CheckUsedCar::kSpots ? ButtonState::checkall
                               : candidate.isCheck                    ? ButtonState::checking
                                                                      : ButtonState::uncheck;
    // Name line and report exclude each other: an unchecked car shows its name and price, a
    // checked one its report.
    showCarName->SetActive(!candidate.isCheck);
    showCarInfo->SetActive(candidate.isCheck);
    if (candidate.isCheck) {
        SetShowCarInfo(index);
    } else {
        const std::string name = LanMgr::GetStr(checkUsedCar->CarName(index));
        carNameText->text = name;
        carNameText1->text = name;
    }
    SetButtonsActive(layout);
    SetLeftRightActive(index);
    // A bar that is already up stays when the player moves from spot to spot. Otherwise the wait
    // starts anew, so that quick changes leave one pending call and not several.
    if (!buttons->IsActiveSelf() || !carNameLine->IsActiveSelf()) {
        barLater.Stop();
        barLater = DelayCall(kBarAfterLook, [this] {
            buttons->SetActive(true);
            carNameLine->SetActive(true);
        });
    }
}

// With spot 1 looked at, its price grows to 2 and the other two are hidden; on the way back all
// three show and shrink to 1. The stage has to set CurrentIndex before it calls this.
void CheckUsedCarUI_UICtrl::ShowMoneyDoScale(bool isLook) {
    const int looked = checkUsedCar->CurrentIndex();
    for (std::size_t i = 0; i < prices.size(); ++i) {
        Node& price = *prices[i];
        // Beside a car seen close, the others' prices would stand half off the screen.
        price.SetActive(!isLook || static_cast<int>(i) == looked);
        Tween::KillAll(price);
        TweenScale(price, isLook ? kLookedAtPriceScale : 1.0f, kPriceScale);
    }
}

// The recycle layout is final: it alone touches the buy and close buttons, and no other layout
// shows them again. The other three leave the arrows to SetLeftRightActive.
void CheckUsedCarUI_UICtrl::SetButtonsActive(ButtonState checkState) {
    switch (checkState) {
        case ButtonState::uncheck:
            checkBtn->SetActive(true);
            // The video icon appears only when the inspection is no longer free, in step with the
            // branch in OnCheck.
            checkADImg->SetActive(!isFreeCheck);
            backBtn->SetActive(false);
            changeBtn->SetActive(false);
            sureBtn->SetActive(false);
            break;
        case ButtonState::checking:
            checkBtn->SetActive(false);
            backBtn->SetActive(true);
            changeBtn->SetActive(false);
            sureBtn->SetActive(false);
            break;
        case ButtonState::checkall:
            // Every car has been seen: a new batch is the one thing left to ask for.
            checkBtn->SetActive(false);
            backBtn->SetActive(true);
            changeBtn->SetActive(true);
            sureBtn->SetActive(false);
            break;
        case ButtonState::recycle:
            checkBtn->SetActive(false);
            backBtn->SetActive(false);
            changeBtn->SetActive(false);
            sureBtn->SetActive(true);
            recycleBtn->SetActive(false);
            leftBtn->SetActive(false);
            rightBtn->SetActive(false);
            closeBtn->SetActive(false);
            break;
    }
}

void CheckUsedCarUI_UICtrl::SetLeftRightActive(int index) {
    if (HasBought()) return;  // The purchase's layout has no arrows.
    // Spot 0 has only the right arrow, spot 1 both, spot 2 only the left one.
    leftBtn->SetActive(index > 0);
    rightBtn->SetActive(index < CheckUsedCar::kSpots - 1);
}

// Runs after an inspection, so the car looked at is already marked: one or two checked cars give
// the checking layout, three give checkall.
void CheckUsedCarUI_UICtrl::SetButtons() {
    const int checked = CheckedCount();
    if (checked > 0) {
        Node& label = checkBtn->At("Text");
        label.SetAnchoredPosition({kCheckLabelRoomForIcon, label.AnchoredPosition().y});
        checkADImg->SetActive(false);
    }
    SetButtonsActive(checked == CheckUsedCar::kSpots ? ButtonState::checkall : ButtonState::checking);
}

// A negative index stands for the spot looked at now. The method also sends the inspection event,
// so each call for a checked car, such as returning to it with the arrows, reports it again.
void CheckUsedCarUI_UICtrl::SetShowCarInfo(int index) {
    if (index < 0) index = checkUsedCar->CurrentIndex();
    const RecycleCarData& candidate = checkUsedCar->Candidates().at(static_cast<std::size_t>(index));
    const UseCarWareHouseData& car = *candidate.data;
    carNameText1->text = LanMgr::GetStr(checkUsedCar->CarName(index));
    yearText->text = candidate.config->UseYear;
    std::string faults;
    // The line break is put before every name but the first, so two faults give two lines, and a
    // car without faults gives an empty text.
    for (const std::string& name : car.GetFaultName())
        faults += (faults.empty() ? "" : "\n") + LanMgr::GetStr(name);
    faultText->text = faults;
    buyPriceText->text = Plain(candidate.config->orginPrice);
    currentPriceText->text = Plain(candidate.config->currentPrice);
    SetStar(candidate.star);

    // The views that the lambda returns point into this vector, so it has to live until the event
    // call below is done.
    const std::vector<std::string> names = car.GetFaultName();
    // The event takes exactly three faults. A car with one fault fills the first place and passes
    // empty views for the other two.
    const auto fault = [&](std::size_t i) {
        return i < names.size() ? std::string_view(names[i]) : std::string_view();
    };
    AnalyticsEvent::event_recycling_check(index + 1, Plain(car.newCarPrice), Plain(car.buyMoney), fault(0),
                                          fault(1), fault(2), car.yearNum);
}

// The top rating kStars has its own frame. The stars are the children of the content node, of
// which the first starIndex are shown: 3 lights children 0 to 2.
void CheckUsedCarUI_UICtrl::SetStar(int starIndex) {
    startBg->sprite = GamePool::GetSprite(starIndex == kStars ? kFiveStarFrame : kStarFrame);
    contentTf->SetActive(true);
    for (int i = 0; i < contentTf->ChildCount(); ++i) contentTf->Child(i).SetActive(i < starIndex);
}

// Inspecting

void CheckUsedCarUI_UICtrl::OnCheck() {
    // The index test matters for the stage: in the overview there is no current candidate, and
    // DoCheck would throw on looking it up.
    if (isLeaving || inspecting.IsRunning() || checkUsedCar->IsBusy() || checkUsedCar->CurrentIndex() < 0)
        return;
    SoundMgr::PlaySound(Sound::Button);
    if (isFreeCheck) {
        // Spent before the inspection starts, so the next press takes the video branch.
        isFreeCheck = false;
        inspecting = StartTask(Inspect());
        return;
    }
    // Time passes while the video plays, so the callback asks again whether an inspection runs or
    // the player is leaving before it starts one.
    Ads::ShowAD(kCheckAd, {this, [this] {
                               if (!inspecting.IsRunning() && !isLeaving) inspecting = StartTask(Inspect());
                           }});
}

Task CheckUsedCarUI_UICtrl::Inspect() {
    // OnLookTarget may still have the bar on a timer. Left running, it would bring the buttons
    // back in the middle of the inspection.
    barLater.Stop();
    showCarName->SetActive(false);
    buttons->SetActive(false);
    // Nothing of the report is touched until the stage has finished. The layout is then chosen
    // while the bar is still hidden, so the player does not see the buttons change.
    co_await WaitFor(checkUsedCar->Check());
    SetButtons();
    showCarInfo->SetActive(true);
    SetShowCarInfo();
    infoAnim->Play("usedcheck");
    // Leaves time for the report's clip before the bar returns. The inspecting handle still runs
    // during this wait, so buying, moving and going back stay blocked.
    co_await Wait(kBarAfterReport);
    buttons->SetActive(true);
}

// Buying

void CheckUsedCarUI_UICtrl::OnBuy() {
    // One car a visit: the button stays on screen until the curtain covers it.
    if (HasBought() || isLeaving || inspecting.IsRunning() || checkUsedCar->CurrentIndex() < 0) return;
    RecycleCarData& candidate = checkUsedCar->CurrentCarData();
    const std::int64_t price =
        candidate.isCheck ? candidate.config->orginPrice : candidate.config->currentPrice;
    candidate.data->recyclePrice = price;

    const Terms terms{.prices = {Price::Money(price)}};
    // The whole booking is handed to Take together with the price. A returned reason is shown and
    // ends the method, so the reports and the new layout below come only after an accepted
    // purchase.
    if (const auto why = Take(terms, [&] {
            GameDataMgr& game = GameDataMgr::Instance();
            // The star rating has to be set before UpdateMainPoltTask, which stores it in the owed
            // reward. The id is counted from one again: position 11 gives "12".
            successCarId = std::to_string(candidate.data->carIndex + 1);
            successCarIdStar = candidate.star;
            game.playerData->UpdateTaskData(kBuyStage, candidate.data->carIndex);

            AutomarketData& market = *game.automarketData;
            market.recycleCarDatas.push_back(candidate.data);
            ++market.recycleCarNum;
            ++market.todayBuyNum;
            market.todayUsedMoney = GameUtils::Add(market.todayUsedMoney, GameUtils::NumToList(price));
            game.SaveAutomarketData();
            // Comes after the market has been saved, and saves the task data itself.
            UpdateMainPoltTask();
        })) {
        return ShowRefusal(*why);
    }

    AnalyticsEvent::Identify_Car_task_finish(successCarId, candidate.config->TaskId, Plain(price), "1000",
                                             std::to_string(successCarIdStar));
    EventMgr::Instance().DispatchEvent(EventName::REFRESH_WAREHOUSEITEM);
    MissionReports::Instance().AddMissions({"25", "56"});
    // After an inspection the report has already been seen, so the visit ends at once. A car
    // bought unseen gets its report now and a confirm button, and OnSure then leaves.
    if (candidate.isCheck) {
        OnClose();
    } else {
        // The player sees what was bought, and confirms it.
        SetShowCarInfo();
        showCarInfo->SetActive(true);
        showCarName->SetActive(false);
        SetButtonsActive(ButtonState::recycle);
    }
    SoundMgr::PlaySound(Sound::Button);

    GameDataMgr& game = GameDataMgr::Instance();
    game.taskScheduleData->CheckFinish(TASK_TYPE::zhuxianrenwu);
    // The list already holds this purchase, because UpdateMainPoltTask has added it, so the number
    // sent includes it.
    AnalyticsEvent::RecyclingCarNums(static_cast<int>(game.taskData->tasks.size()));
    AttributionEvent::Instance().UsedcarBuyNum();
    AttributionEvent::Instance().TrackEventNew("解锁赛车数量");
}

// Records the purchase from usedCarBuyData, the entry the scene was opened with, and decides
// whether it fulfils the current plot task.
void CheckUsedCarUI_UICtrl::UpdateMainPoltTask() {
    GameDataMgr& game = GameDataMgr::Instance();
    const BuyCarData& entry = game.usedCarBuyData;
    TaskData& plot = *game.taskData;
    plot.tasks.push_back(
        std::make_shared<TaskFinshInfo>(TaskFinshInfo{entry.carIndex, Time::Now(), false, entry.TaskID}));
    // Only the task that the player is on moves the plot on; an owner's offer or the buy list does not.
    successIsPlot = plot.GetCurrentTaskID() > 0 && entry.TaskID == std::to_string(plot.taskId);
    if (successIsPlot) {
        // The reward must take the task id before the step: buying for task 12 with 4 stars leaves
        // {12, 4} owed and moves the plot to 13. PlotReward::Reopen later finds the car through
        // that owed id.
        plot.owedReward = {plot.taskId, successCarIdStar};
        ++plot.taskId;
    }
    // Saved after both changes, so the stored plot never has the next task without the reward
    // still owed for the last one.
    game.SaveTaskData();
    EventMgr::Instance().DispatchEvent(EventName::UPDATE_MIANPOLT);
    EventMgr::Instance().DispatchEvent(EventName::UPDATA_HANDBOOKTIP);
    // A car without a handbook page has no grade to report, so the check for it is skipped.
    if (const auto* page = GameConfigDataBase::GetConfigData<CarHandbookConfig>(entry.carIndex)) {
        game.taskScheduleData->CheckFinish(TASK_TYPE::huodecheliang, {}, page->Grade);
    }
}

// A new batch

void CheckUsedCarUI_UICtrl::OnChange() {
    if (isLeaving || HasBought() || checkUsedCar->IsBusy() || inspecting.IsRunning()) return;
    Ads::ShowAD(kChangeAd, {this, &CheckUsedCarUI_UICtrl::ChangeCar});
}

// Runs as the callback of the video, so the conditions are asked again: the player may have bought
// or be leaving by then.
void CheckUsedCarUI_UICtrl::ChangeCar() {
    if (isLeaving || HasBought() || checkUsedCar->IsBusy()) return;
    // Each batch starts with a free inspection, as Init does for the first.
    isFreeCheck = true;
    // A pending bar would otherwise appear while the cars are driving.
    barLater.Stop();
    changeBtn->SetActive(false);
    showCarInfo->SetActive(false);
    // The prices lie under this node. The stage's Reset brings them back to normal size while they
    // are out of sight, and OnChangeComplete shows them again.
    showCarName->SetActive(false);
    buttons->SetActive(false);
    mask->SetActive(true);
    SoundMgr::PlaySound(Sound::Button);
    checkUsedCar->ChangeCar();
}

// The stage calls this when all three new cars stand. Its candidates have been rebuilt by then, so
// the list read here is the new one, and the window returns to the overview state.
void CheckUsedCarUI_UICtrl::OnChangeComplete() {
    mask->SetActive(false);
    showCarName->SetActive(true);
    carNameLine->SetActive(false);
    AnalyticsEvent::Cars cars;
    const auto& candidates = checkUsedCar->Candidates();
    for (std::size_t i = 0; i < candidates.size(); ++i) {
        priceText[i]->text = Plain(candidates[i].config->currentPrice);
        cars.push_back({candidates[i].data->carIndex + 1, Plain(candidates[i].data->newCarPrice)});
    }
    AnalyticsEvent::event_recycling_adchange(cars);
}

// Moving about and leaving

void CheckUsedCarUI_UICtrl::OnBack() {
    if (isLeaving || inspecting.IsRunning() || checkUsedCar->IsBusy()) return;
    // Without this, a bar still waiting from OnLookTarget would open over the overview, where no
    // car is chosen.
    barLater.Stop();
    checkUsedCar->Reset();
    showCarName->SetActive(true);
    carNameLine->SetActive(false);
    showCarInfo->SetActive(false);
    buttons->SetActive(false);
    mask->SetActive(false);
    SoundMgr::PlaySound(Sound::Button);
}

void CheckUsedCarUI_UICtrl::OnLeft() {
    // The arrows do nothing during an inspection or exchange, so the index those sequences work
    // with stays put. ChangeLook itself checks the ends.
    if (isLeaving || inspecting.IsRunning() || checkUsedCar->IsBusy()) return;
    checkUsedCar->ChangeLook(true);
    SoundMgr::PlaySound(Sound::Button);
}

void CheckUsedCarUI_UICtrl::OnRight() {
    if (isLeaving || inspecting.IsRunning() || checkUsedCar->IsBusy()) return;
    checkUsedCar->ChangeLook(false);
    SoundMgr::PlaySound(Sound::Button);
}

void CheckUsedCarUI_UICtrl::OnGiveup() {
    if (isLeaving || HasBought()) return;
    // The dialog only asks. Leaving is done in its callback, which tests again, since the visit
    // may have ended or a car been bought while the question was open.
    Tips_UICtrl::Open().Init(LanMgr::GetStr("确定"), LanMgr::GetStr("取消"), LanMgr::GetStr("确定要离开吗？"),
                             {this,
                              [this] {
                                  if (isLeaving || HasBought()) return;
                                  AnalyticsEvent::event_recycling_giveup();
                                  OnClose();
                              }},
                             LanMgr::GetStr("提示"));
}

void CheckUsedCarUI_UICtrl::OnSure() {
    OnClose();
}

void CheckUsedCarUI_UICtrl::OnClose() {
    // The curtain covers the screen a frame or more later; until then every button stays on screen.
    if (std::exchange(isLeaving, true)) return;
    SoundMgr::PlaySound(Sound::Button);
    const Ref<Node> stage = checkUsedCar ? Ref<Node>(checkUsedCar->GetNode()) : Ref<Node>();
    // The owner's closing lines belong to the plot's task; another purchase has none to say.
    const std::string carId = successIsPlot ? successCarId : std::string();
    // The callback destroys this window before it opens the chat, so id, stars and stage are
    // captured as values and no member is read after that point.
    const int stars = successCarIdStar;
    GameMgr::Instance().EnterRepair({this, [this, stage, carId, stars] {
                                         if (stage) stage->Destroy();
                                         GetNode().Destroy();
                                         if (carId.empty()) return;
                                         BusinessBuyChatUI_UICtrl& chat =
                                             UIMgr::Instance().Open<BusinessBuyChatUI_UICtrl>();
                                         // Same pair of calls as in PlotReward::Reopen, so the
                                         // closing chat looks alike whether it follows the
                                         // purchase directly or is opened later for an owed
                                         // reward.
                                         chat.Init(carId, TaskTypeEnum::MainPlot, DealState::After);
                                         chat.GetStar(stars);
                                     }});
}

}  // namespace game
