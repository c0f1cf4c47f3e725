/*
 * Fills the gas station's level panel and refreshes it after each purchase. Both opening and
 * buying end in SetProgress, which redraws from the current config row, so the level index must
 * already have moved when it runs.
 */
#include "game/business/roadside/GasStation_UICtrl.h"

#include "game/business/roadside/GasStationCtrl.h"
#include "game/data/MissionReports.h"
#include "game/data/tables/BusinessTables.h"
#include "game/framework/buying/RefusalAnswers.h"
#include "game/framework/text/Figures.h"
#include "game/framework/windows/Window.h"
#include "game/workshop/buffs/BuffMgr.h"
#include "game/workshop/places/WorkSpaceMgr.h"

namespace game {

void GasStation_UICtrl::OnCreate() {
    Profit_Base::OnCreate();
    _TYPE = PROFIT_TYPE::GASSTATION;
    titleText->text = LanMgr::GetStr("加油站");
    itemTitleText->text = LanMgr::GetStr("加油站");
    explainText->text = LanMgr::GetStr("来来往往，总要给车加点油才能上路。");
    itemExplainText->text = LanMgr::GetStr("升级加油站，累积的收益增加了不少。");
    lastStage = GasStationUpgrade::Row().Stage;
    SetProgress();
}

Ref<Node> GasStation_UICtrl::Sight() const {
    const Ref<GasStationCtrl> station = WorkSpaceMgr::Instance().gasStationCtrl;
    // Null while there is no station.
    return station ? station->ViewPos() : nullptr;
}

void GasStation_UICtrl::SetProgress() {
    if (upgrade.IsAtTop()) {
        SetMaxButton();
    } else {
        SetLevelBtn();
    }
    const GasStationConfig& row = GasStationUpgrade::Row();
    // The bar measures the level against ten per stage: stage 3 at level 24 shows 24 of 30, or
    // 0.8. A stage of 0 gives a full bar instead of a division by zero.
    const int levels = row.Stage * 10;
    SetBar(levels > 0 ? static_cast<float>(row.Level) / static_cast<float>(levels) : 1);
    progressText->text = Figures::Progress(row.Level, levels);
    stageText->text = std::to_string(row.Stage);
    lastStage = std::max(lastStage, row.Stage);
    // GetMoney 50 with a bonus of 0.2 gives 1.2 * 50 * 6 = 360.
    const float perMinute =
        (1 + BuffMgr::Instance().diamondGasRevenue) * static_cast<float>(row.GetMoney) * 6;
    totalAverageText->text = fmt::format(":{}/min", GameUtils::NumToStr(Saturate(perMinute)));

    MissionReports& missions = MissionReports::Instance();
    missions.AddAssistant("172", row.Stage, false);
    missions.AddAssistant("186", row.Stage, false);
}

void GasStation_UICtrl::OnLevelUp() {
    // A refusal returns here, so the panel keeps its figures and no level-up sound plays.
    if (const auto why = upgrade.Buy()) return ShowRefusal(*why);
    SetProgress();
    SoundMgr::PlaySound(Sound::LevelUp);
}

}  // namespace game
