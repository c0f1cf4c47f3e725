/*
 * Runs the book's three tabs, each a recycling grid whose cells become cards as they are filled.
 * OnCreate sets up the grids and buttons, OnBegin attaches the cell callbacks and opens the first
 * tab, and ShowTab switches the panels and refills the two later grids. The first grid draws on
 * unLookList, which InitConfig rebuilds. DisplayCar keeps the one selection that the cards share.
 * The home screen is hidden on creation and returns in Close.
 */
#include "game/missions/handbook/Handbook_UICtrl.h"

#include "engine/ui/Image.h"
#include "engine/ui/RecyclingList.h"
#include "game/data/GameDataMgr.h"
#include "game/data/tables/CarTables.h"
#include "game/framework/scene/Tutorials.h"
#include "game/framework/windows/HomeScreen.h"
#include "game/framework/windows/Window.h"
#include "game/missions/handbook/HandCardItemInfo.h"
#include "game/missions/handbook/HandbookItem.h"
#include "game/usedcar/story/TaskData.h"

namespace game {

namespace {

// In the order of Tab, since a position here is cast to a Tab and compared with one: the second
// button opens Catalogue.
constexpr const char* kTabs[] = {"Content/Tabs/TabBtn1", "Content/Tabs/TabBtn2", "Content/Tabs/TabBtn3"};
constexpr float kCellSpacing = 16;

Ref<RecyclingList> CardGrid(Node& scroll) {
    auto& list = scroll.GetOrAdd<RecyclingList>();
    list.cellsPerLine = 3;
    list.spacing = kCellSpacing;
    list.padding = {6, 8, 6, 8};
    return list;
}

}  // namespace

Handbook_UICtrl& Handbook_UICtrl::Open() {
    return UIMgr::Instance().Open<Handbook_UICtrl>("HandbookUI");
}

void Handbook_UICtrl::OnCreate() {
    UICtrl::OnCreate();
    circularScrollView = CardGrid(View("Content/Bg/CarScroll"));
    catalogueList = CardGrid(View("Content/Catalogue/CarScroll"));
    achieveList = CardGrid(View("Content/Achieve/CarScroll"));
    AddButtonListener("Content/Tittle/CloseButton", &Handbook_UICtrl::M_Close);
    for (int i = 0; i < std::ssize(kTabs); ++i) {
        AddButtonListener(kTabs[i], [this, i] {
            SoundMgr::PlaySound(Sound::Button);
            ShowTab(static_cast<Tab>(i));
        });
    }
    HomeScreen::HideUI();
}

void Handbook_UICtrl::OnBegin() {
    InitConfig();
    // Both lists get their callbacks before any ShowList asks them for cells; InitConfig has done
    // the same for the owned cars.
    catalogueList->Init({this, &Handbook_UICtrl::ShowCatalogueItem});
    achieveList->Init({this, &Handbook_UICtrl::ShowAchieveItem});
    ShowTab(Tab::Owned);
}

void Handbook_UICtrl::InitConfig() {
    const GameDataMgr& data = GameDataMgr::Instance();
    CarBookCards book = CarBookCards::Build(data.carHandbookConfigs, data.taskData->tasks, Time::Now());
    // Only the cards are moved out; `book.owned` is still read below.
    unLookList = std::move(book.cards);

    SetText("Content/ProgressBg/Text", fmt::format("{}/{}", book.owned, data.autoGuideConfigs.size()));
    const float width =
        ProgressWidth(book.owned, static_cast<int>(data.carHandbookConfigs.size()), kProgressWidth);
    View("Content/ProgressBg/progress").SetSize({width, kProgressHeight});
    // With nothing owned the width is 0 and the bar is hidden instead of drawn empty.
    View("Content/ProgressBg/progress").SetActive(width > 0);

    circularScrollView->Init({this, &Handbook_UICtrl::ShowItems});
    circularScrollView->ShowList(static_cast<int>(unLookList.size()));
}

void Handbook_UICtrl::ShowTab(Tab shown) {
    tab = shown;
    for (int i = 0; i < std::ssize(kTabs); ++i) {
        const bool on = i == static_cast<int>(shown);
        Node& button = View(kTabs[i]);
        // Child 0 is the look of an unselected tab and child 1 that of the selected one; exactly
        // one of them is active.
        button.Child(0).SetActive(!on);
        button.Child(1).SetActive(on);
    }
    // The owned list is not refilled on a switch: after a change to the player's cars, InitConfig
    // has to run for it to show.
    const bool owned = shown == Tab::Owned;
    View("Content/CarShow").SetActive(owned);
    View("Content/ProgressBg").SetActive(owned);
    View("Content/Bg").SetActive(owned);
    View("Content/Catalogue").SetActive(shown == Tab::Catalogue);
    View("Content/Achieve").SetActive(shown == Tab::Achievements);
    // Asking for the count again fills the visible cells afresh, with what was bought or reached since.
    const GameDataMgr& data = GameDataMgr::Instance();
    if (shown == Tab::Catalogue) catalogueList->ShowList(static_cast<int>(data.autoGuideConfigs.size()));
    if (shown == Tab::Achievements) achieveList->ShowList(static_cast<int>(data.achievementConfigs.size()));
}

void Handbook_UICtrl::ShowItems(Node& cell, int index) {
    // The list counts its cells from 1 and the cards count from 0, so cell 1 shows card 0.
    cell.GetOrAdd<HandbookItem>().Init(*this, index - 1);
}

void Handbook_UICtrl::ShowCatalogueItem(Node& cell, int index) {
    cell.GetOrAdd<HandbookItem>().InitCar(*this, index - 1);
}

void Handbook_UICtrl::ShowAchieveItem(Node& cell, int index) {
    cell.GetOrAdd<HandbookItem>().InitAchieve(*this, index - 1);
}

void Handbook_UICtrl::DisplayCar(HandbookItem& item, const CarHandbookConfig* config, bool isDefault) {
    // A default offer yields to a car already shown; a call without `isDefault` replaces it.
    if (isDefault && carConfig != nullptr) return;
    auto& car = View<Image>("Content/CarShow/Car");
    car.GetNode().SetActive(false);
    // With no config the picture is hidden, while carConfig and the selection stay as they were.
    if (config == nullptr) {
        car.sprite = {};
        return;
    }
    car.sprite = GamePool::GetSprite(config->Picture());
    car.SetNativeSize();
    car.GetNode().SetActive(true);
    carConfig = config;
    // The old card is cleared before the new one is set, so choosing the same card again leaves it
    // selected.
    if (selectItem) selectItem->SetSelectState(false);
    selectItem = item;
    item.SetSelectState(true);
    selectIndex = item.index;
}

void Handbook_UICtrl::M_Close() {
    if (IsClosing()) return;
    SoundMgr::PlaySound(Sound::Button);
    CloseThen({this, [] {
                   // The book's tutorial, half done, goes on once the book is gone.
                   if (GameDataMgr::Instance().playerData->guideData.isBoolList == 2) {
                       Tutorials::Run(GUIDE_TYPE::UNLOCK_BOOK);
                   }
               }});
}

void Handbook_UICtrl::Close() {
    // A repeated close stops here, so the home screen and the event below are not triggered twice.
    if (IsClosing()) return;
    // However the book closes, the home screen comes back.
    HomeScreen::Show(true);
    UICtrl::Close();
    EventMgr::Instance().DispatchEvent(EventName::UPDATA_HANDBOOKTIP);
}

}  // namespace game
