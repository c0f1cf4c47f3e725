/*
 * Fills the level panel with the market's present row and fills it again after each purchase. The
 * base supplies the button, its repeats while held, and the closing; this class supplies the
 * price, the texts and the purchase itself.
 */
#include "game/business/buildings/Market_UICtrl.h"

#include "game/business/buildings/MarketCtrl.h"
#include "game/data/MissionReports.h"
#include "game/data/tables/BusinessTables.h"
#include "game/framework/buying/RefusalAnswers.h"
#include "game/framework/text/Figures.h"
#include "game/framework/windows/Window.h"
#include "game/workshop/buffs/BuffMgr.h"
#include "game/workshop/places/WorkSpaceMgr.h"

namespace game {

void Market_UICtrl::OnCreate() {
    // Has to come first, because it binds the texts that are set below.
    Profit_Base::OnCreate();
    _TYPE = PROFIT_TYPE::MARKET;
    titleText->text = LanMgr::GetStr("配件超市");
    itemTitleText->text = LanMgr::GetStr("配件超市");
    explainText->text = LanMgr::GetStr("出售各种车辆配件，应有尽有，价格亲民。");
    itemExplainText->text = LanMgr::GetStr("升级配件超市，累积的收益增加了不少。");
    lastStage = MarketCtrl::Row().Stage;
    SetProgress();
}

Ref<Node> Market_UICtrl::Sight() const {
    const Ref<MarketCtrl> market = WorkSpaceMgr::Instance().marketCtrl;
    return market ? market->moneyIcon : nullptr;
}

void Market_UICtrl::SetProgress() {
    if (upgrade.IsAtTop()) {
        SetMaxButton();
    } else {
        SetLevelBtn();
    }
    const AutoPartsMarketConfig& row = MarketCtrl::Row();
    const int levels = row.Stage * 10;
    // The bar measures the level against the stage's last one: level 24 in stage 3 fills 24 / 30,
    // or 0.8. Stage 0 shows a full bar instead of dividing by zero.
    SetBar(levels > 0 ? static_cast<float>(row.Level) / static_cast<float>(levels) : 1);
    progressText->text = Figures::Progress(row.Level, levels);
    stageText->text = std::to_string(row.Stage);
    // Six ticks of ten seconds make a minute: an income of 50 with a bonus of 0.2 shows 360.
    const float perMinute =
        (1 + BuffMgr::Instance().diamondMarketRevenue) * static_cast<float>(row.GetMoney) * 6;
    totalAverageText->text = fmt::format("{}/min", GameUtils::NumToStr(Saturate(perMinute)));
    lastStage = std::max(lastStage, row.Stage);

    MissionReports& missions = MissionReports::Instance();
    // This one is told the level during stage 1 alone, while the two below get the stage at every
    // refresh.
    if (row.Stage == 1) missions.AddAssistant("24", row.Level, false);
    missions.AddAssistant("41", row.Stage, false);
    missions.AddAssistant("60", row.Stage, false);
}

void Market_UICtrl::OnLevelUp() {
    if (const auto why = upgrade.Buy()) return ShowRefusal(*why);
    SetProgress();
    SoundMgr::PlaySound(Sound::LevelUp);
}

}  // namespace game
