/*
 * Shows one track of a worker's levels and sells the next. `Init` creates the `upgrade` that the
 * other methods read, so it has to come before a refresh or a press. A press and a held button
 * both end in `OnLevelUp`, which buys, refreshes the card and then calls `onBought`.
 */
#include "game/workshop/panels/WorkerLevelCard.h"

#include "game/data/tables/WorkshopTables.h"
#include "game/framework/buying/RefusalAnswers.h"
#include "game/framework/text/Figures.h"
#include "game/framework/windows/Window.h"
#include "game/workshop/panels/PanelSupport.h"

namespace game {

void WorkerLevelCard::OnCreate() {
    UICtrl::OnCreate();
    hold = HoldRepeat(View("Button"));
    AddButtonListener("Button", &WorkerLevelCard::OnLevelUp);
    Listen(EventName::UPDATE_MONEY, &WorkerLevelCard::Refresh);
}

void WorkerLevelCard::Init(std::shared_ptr<WorkerData> worker, WorkerTrack shownTrack) {
    track = shownTrack;
    upgrade.emplace(std::move(worker), track);
    // Taken before anything is bought here, as the mark that `HasStageRisen` compares with.
    firstStage = upgrade->Row().Stage;
    upgrade->ReportLevel();
    Refresh();
}

bool WorkerLevelCard::HasStageRisen() const {
    return upgrade && upgrade->Row().Stage > firstStage;
}

void WorkerLevelCard::Refresh() {
    const char sign = track == WorkerTrack::Skill ? '+' : '-';
    SetText("SkillBg/Lv/Text", fmt::format("Lv.{}", upgrade->Row().Level));
    // The benefit is a fraction: 0.15 is shown as 15 percent, with a plus for skill and a minus
    // for proficiency.
    SetText("Benefit/Text", Figures::SignedPercent(sign, upgrade->Benefit() * 100));

    const bool isTop = upgrade->IsShownAsTop();
    View("Spend/Max").SetActive(isTop);
    View("Spend/Unmax").SetActive(!isTop);
    // Ends a hold that is still going on when the last level is reached.
    if (isTop) hold.Release();

    const bool canBuy = upgrade->CanBuy();
    auto& price = View<Text>("Spend/Unmax/Num");
    price.text = GameUtils::ListToStr(upgrade->Price());
    price.color = PriceColor(canBuy);
    ShowBuyable(View("Button"), canBuy);
}

void WorkerLevelCard::Tick() {
    // The condition keeps a held button from running into one refusal after another.
    if (hold.IsDue([this] { return upgrade->CanBuy(); })) OnLevelUp();
}

void WorkerLevelCard::OnLevelUp() {
    // Called before the purchase, so a refused press counts too.
    onPressed();
    if (const auto why = upgrade->Buy()) return ShowRefusal(*why);

    Refresh();
    SoundMgr::PlaySound(Sound::LevelUp);
    onBought();
}

}  // namespace game
