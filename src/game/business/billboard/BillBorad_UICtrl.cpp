/*
 * Shows the billboard's level, price and effect in a panel, and sells the next level by tap or by
 * holding the button. `OnCreate` binds the controls and listeners and then calls `Init`, which
 * fills in everything and slides the panel in. Both taps and `Tick` go through `OnLevelUp1`, which
 * buys through `BillboardUpgrade` and redraws. `can1` holds whether the money covers the price; it
 * is renewed by `SetWorkerBtn1` and read by `SetWorker1` and `Tick`.
 */
#include "game/business/billboard/BillBorad_UICtrl.h"

#include "engine/ui/Slider.h"
#include "game/business/billboard/BillBoardName.h"
#include "game/business/billboard/ChangeNameUI_UICtrl.h"
#include "game/data/GameDataMgr.h"
#include "game/data/tables/BusinessTables.h"
#include "game/framework/buying/RefusalAnswers.h"
#include "game/framework/text/Figures.h"
#include "game/framework/windows/Window.h"
#include "game/workshop/panels/PanelSupport.h"

namespace game {

namespace {

constexpr Seconds kFillLength = 0.2f;
constexpr std::string_view kItem = "Content/Lvup/Item1/";

std::string ItemPath(std::string_view path) {
    return std::string(kItem) + std::string(path);
}

}  // namespace

void BillBorad_UICtrl::OnCreate() {
    UICtrl::OnCreate();
    AddButtonListener(View("BG").GetOrAdd<Button>(), &BillBorad_UICtrl::Close);
    AddButtonListener("Content/BgTittle/CloseButton", &BillBorad_UICtrl::Close);
    // A lambda, because a call through a member pointer would not supply the default `action`.
    AddButtonListener("Content/Icon/ChangeIcon", [this] { ChangeName(); });
    // The binding has to come first, as `HoldRepeat` is made from the bound button on the next
    // line.
    Bind(levelUpBtn1, ItemPath("LvButton"));
    hold = HoldRepeat(*levelUpBtn1);
    AddButtonListener(ItemPath("LvButton"), &BillBorad_UICtrl::OnLevelUp1);
    // Money can change while the panel is open, so each change renews the price's colour and
    // `can1`.
    Listen(EventName::UPDATE_MONEY, &BillBorad_UICtrl::SetWorkerBtn1);
    Listen(EventName::UPDATA_SETCHANGEBILLBORADNAME, &BillBorad_UICtrl::ShowName);
    ShowHomeButtons(false);
    SoundMgr::PlaySound(Sound::Button);
    Init();
}

void BillBorad_UICtrl::Init() {
    // A provisional value for `SetWorker1`; `SetWorkerBtn1` then sets the real one, unless the
    // billboard is at its top.
    can1 = true;
    ShowName();
    SetWorker1();
    SetWorkerBtn1();
    TimeAverage();
    SlidePanelIn(View("Content"));
}

void BillBorad_UICtrl::ShowName() {
    SetText("Content/Icon/NameText", BillBoardName::Shown());
}

void BillBorad_UICtrl::SetWorker1() {
    const BillBoardConfig& row = BillboardUpgrade::Row();
    // Each stage spans ten levels: level 15 in stage 2 shows 15 of 20 and fills the bar to 0.75.
    // The lower bound of 1 keeps the division below from dividing by zero.
    const int levels = std::max(row.Stage * 10, 1);
    SetText(ItemPath("Icon/Lv/LvText"), fmt::format("Lv.{}", row.Level));
    SetText(ItemPath("Progress/Text"), Figures::Progress(row.Level, levels));
    SetText(ItemPath("CurrentTime/Text"), Figures::Seconds(BillboardUpgrade::Interval(row)));

    const Ref<Slider> bar = View<Slider>(ItemPath("Progress/Slider"));
    // Stops a fill still under way, so that two tweens don't drive the slider at once; the new one
    // starts from where the bar stands.
    filling.Kill();
    filling = TweenValue(bar, bar->Value(), static_cast<float>(row.Level) / static_cast<float>(levels),
                         kFillLength, [bar](float value) { bar->SetValue(value); });

    const bool atTop = BillboardUpgrade::IsAtTop();
    View(ItemPath("NextTime")).SetActive(!atTop);
    // There is no next level to describe here, so the price and the time change are left alone.
    if (atTop) return ShowTop();
    ShowBuyable(*levelUpBtn1, can1);
    View(ItemPath("Spend/Max")).SetActive(false);
    View(ItemPath("Spend/unMax")).SetActive(true);
    // A row's `Time` is taken off the base interval, so a rise from 1 to 1.5 is shown as a wait
    // shorter by 0.5.
    const Seconds change = BillboardUpgrade::NextRow().Time - row.Time;
    SetText(ItemPath("NextTime/Text"), Figures::SignedSeconds('-', change));
}

void BillBorad_UICtrl::ShowTop() {
    levelUpBtn1->Child(0).SetActive(true);
    // Ends a hold that is still going on, since nothing is left to buy.
    hold.Release();
    View(ItemPath("Spend/Max")).SetActive(true);
    View(ItemPath("Spend/unMax")).SetActive(false);
}

void BillBorad_UICtrl::SetWorkerBtn1() {
    // At the top `NextRow` is the current row, whose price must not be offered again.
    if (BillboardUpgrade::IsAtTop()) return;
    const std::int64_t price = BillboardUpgrade::Price();
    can1 = GameUtils::Compare(GameDataMgr::Instance().Money(), price);
    Text& label = View<Text>(ItemPath("Spend/unMax/NeedText"));
    label.text = GameUtils::ListToStr(GameUtils::NumToList(price));
    label.color = PriceColor(can1);
    ShowBuyable(*levelUpBtn1, can1);
}

void BillBorad_UICtrl::TimeAverage() {
    SetText("Content/Icon/CurrentProfit/Text",
            fmt::format("{:.2f}{}", BillboardUpgrade::Interval(BillboardUpgrade::Row()),
                        LanMgr::GetStr("秒/车")));
}

void BillBorad_UICtrl::OnLevelUp1() {
    // An empty result means that the level was bought; otherwise it holds the reason, and the
    // figures stay as they are.
    if (const auto why = upgrade.Buy()) {
        if (*why == Refusal::AtTop) ShowTop();
        return ShowRefusal(*why);
    }
    SetWorker1();
    SetWorkerBtn1();
    TimeAverage();
    SoundMgr::PlaySound(Sound::LevelUp);
}

void BillBorad_UICtrl::Tick() {
    // Repeats stop by themselves once the money falls short or the top is reached. A plain tap
    // isn't held back by this test and gets its refusal from `Buy`.
    if (hold.IsDue([this] { return can1 && !BillboardUpgrade::IsAtTop(); })) OnLevelUp1();
}

void BillBorad_UICtrl::ChangeName(Action action) {
    View("Content/Icon/ChangeIcon").SetActive(true);
    UIMgr::Instance().Open<ChangeNameUI_UICtrl>("ChangeNameUI").Init(std::move(action));
}

void BillBorad_UICtrl::Close() {
    // A second call while the panel is closing would otherwise put it away twice.
    if (IsClosing()) return;
    UICtrl::Close();
    PutPanelAway(View("Content"));
}

}  // namespace game
