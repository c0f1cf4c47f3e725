/*
 * Fills and drives the upgrade panel of one place. `OnCreate` binds the nodes and listeners, and
 * `Init` then picks the place; the refreshes read `workerData`, so `Init` has to come before them.
 * The stars are bought here, the worker's levels in the two cards, and all of them change the same
 * worker record. A new star or skill level also has the workspace redraw the place. The request in
 * `PanelGuide::workshop` selects the page, the pointer and the scroll position, and is withdrawn
 * by a press on a card or when the panel is disposed of.
 */
#include "game/workshop/panels/WorkShop_UICtrl.h"

#include "engine/ui/RecyclingList.h"
#include "engine/ui/Slider.h"
#include "game/data/tables/WorkshopTables.h"
#include "game/framework/buying/RefusalAnswers.h"
#include "game/framework/text/Figures.h"
#include "game/framework/windows/Window.h"
#include "game/missions/records/TaskScheduleData.h"
#include "game/workshop/panels/PanelSupport.h"
#include "game/workshop/panels/SkillItem.h"
#include "game/workshop/panels/SkillItemInfo_UICtrl.h"
#include "game/workshop/panels/WorkerLevelCard.h"
#include "game/workshop/places/WorkSpaceBase.h"
#include "game/workshop/places/WorkSpaceMgr.h"
#include "game/workshop/records/WorkshopData.h"
#include "game/workshop/upgrades/StarUpgrade.h"
#include "game/workshop/workers/WorkerNames.h"

namespace game {

namespace {

// Both the list's layout and the sum in `ScrollToItem` use this, so that the scroll lands where
// the cells are.
constexpr float kCellSpacing = 20;
/// The items up to this index are in view without scrolling.
constexpr int kLastItemInView = 1;
constexpr Seconds kScrollDelay = 0.7f;
constexpr Seconds kScrollLength = 0.3f;

const std::string kStars = "Content/Shop/BgWhite/";
const std::string kStaff = "Content/Staff/BgMain/StaffBg/";
// Built from `kStaff`, which therefore has to stay above it: strings in one source file are
// initialised in the order of their definition.
const std::string kCards = kStaff + "DetailsBg/";

struct KindLook {
    SERVICE_TYPE type;
    std::string_view title;
    Color color;
    std::string_view icon;
    std::string_view workerFrom;            ///< "{0}" is the place's number.
    std::string_view proficiencyIcon = {};  ///< Where it is not the template's.
};

// `ShowKind` finds its row by `type` and uses the result unchecked, so a kind needs a row here
// before the panel can open for it. `TEST` and `NONE` have none.
constexpr KindLook kLooks[] = {
    {SERVICE_TYPE::REPAIR, "维修车间", Color::Hex(0x3F8CF0),
     "SpriteNew/RepairLevelUp/Icon_Upgradation_03.png", "维修车间{0}号员工"},
    {SERVICE_TYPE::PAINT, "喷漆车间", Color::Hex(0xB06AE0), "SpriteNew/RepairLevelUp/Icon_Upgradation_02.png",
     "喷漆车间{0}号员工"},
    {SERVICE_TYPE::PERFORMANCE, "性能测试", Color::Hex(0xFF9838),
     "SpriteNew/RepairLevelUp/Icon_Upgradation_05.png", "性能测试车间{0}号员工"},
    {SERVICE_TYPE::WASH, "洗护车间", Color::Hex(0x2FB9D8), "SpriteNew/RepairLevelUp/Icon_Upgradation_04.png",
     "洗护车间{0}号员工"},
    {SERVICE_TYPE::Canteen, "穿梭餐厅", Color::Hex(0xF0A020),
     "SpriteNew/RepairLevelUp/Icon_Upgradation_06.png", "穿梭餐厅{0}号员工",
     "Sprite/SpriteIcon/005_穿梭餐厅/厨师熟练度.png"},
    {SERVICE_TYPE::Gastation, "加油站", Color::Hex(0x41C36B),
     "SpriteNew/RepairLevelUp/Icon_Upgradation_07.png", "加油站{0}号员工",
     "Sprite/SpriteIcon/003_汽油站/加油熟练度.png"},
};

}  // namespace

void WorkShop_UICtrl::OnCreate() {
    UICtrl::OnCreate();
    Bind(content, "Content");
    Bind(scrollContent, "Content/Shop/BgMain/Skill/Scroll View/Viewport/Content");
    itemInfo = View("Content/ItemInfo").GetOrAdd<SkillItemInfo_UICtrl>();
    proficiency = AddCard("Proficiency");
    skill = AddCard("Quality");
    // Only a skill level redraws the place after a purchase. The proficiency card is given no such
    // handler.
    skill->onBought = {this, &WorkShop_UICtrl::RenewPlace};
    list = View("Content/Shop/BgMain/Skill/Scroll View").GetOrAdd<RecyclingList>();
    list->spacing = kCellSpacing;
    list->Init({this, &WorkShop_UICtrl::FillCell});

    // A tap on the backdrop goes straight to `Close`. The button takes `M_Close`, which adds the
    // click sound, the news of a new stage and the home buttons.
    AddButtonListener(View("BG").GetOrAdd<Button>(), &WorkShop_UICtrl::Close);
    AddButtonListener("Content/BgTittle/CloseButton", &WorkShop_UICtrl::M_Close);
    AddButtonListener("Content/Switch/Equipment", [this] { ShowPage(false); });
    AddButtonListener("Content/Switch/Staff", [this] { ShowPage(true); });
    AddButtonListener(kStars + "Button", &WorkShop_UICtrl::OnBuildingLevelUp);
    Listen(EventName::UPDATE_BUILDINGEXP, &WorkShop_UICtrl::OnUpdateBuildingExp);
    // Money gets the same refresh as experience, because the price button's state is worked out
    // there too.
    Listen(EventName::UPDATE_MONEY, &WorkShop_UICtrl::OnUpdateBuildingExp);
    SoundMgr::PlaySound(Sound::Button);
}

// A press on either card hides both pointers and withdraws the request, even if the purchase is
// then refused.
Ref<WorkerLevelCard> WorkShop_UICtrl::AddCard(std::string_view name) {
    auto& card = View(kCards + std::string(name)).GetOrAdd<WorkerLevelCard>();
    card.onPressed = {this, [this] { HideFinger(true); }};
    return card;
}

// A request left standing would make the next panel that opens point at the same thing again.
void WorkShop_UICtrl::OnDispose() {
    UICtrl::OnDispose();
    PanelGuide::Instance().workshop = PanelGuide::kNone;
}

void WorkShop_UICtrl::Init(SERVICE_TYPE placeType, int index) {
    const GameDataMgr& data = GameDataMgr::Instance();
    type = placeType;
    placeIndex = index;
    workerData = data.workshopData->GetWorker(type, placeIndex);
    // Checked before anything is shown, since everything below reads the record.
    if (!workerData) throw std::logic_error("the upgrade panel is opened for a place that is not built");

    ShowKind();
    proficiency->Init(workerData, WorkerTrack::Proficiency);
    skill->Init(workerData, WorkerTrack::Skill);
    OnUpdateBuildingExp();
    ShowItems();

    // One number carries two kinds of request: `kProficiency` and `kSkill` choose the staff page
    // and its pointer, and other values are compared with item indexes.
    const int pointedAt = PanelGuide::Instance().workshop;
    View(kCards + "FingerL").SetActive(pointedAt == PanelGuide::kProficiency);
    View(kCards + "FingerS").SetActive(pointedAt == PanelGuide::kSkill);
    ShowPage(pointedAt == PanelGuide::kProficiency || pointedAt == PanelGuide::kSkill);
    // Index 2 is the first that scrolls, as 0 and 1 are in view already. The upper bound needs the
    // list's count, so `ShowItems` has to run before this.
    if (pointedAt > kLastItemInView && pointedAt < list->Count()) {
        DelayCall(kScrollDelay, [this, pointedAt] { ScrollToItem(pointedAt); });
    }

    // During the opening tutorial the camera is the tutorial's.
    const Ref<WorkSpaceBase> workspace = WorkSpaceMgr::Instance().GetCtrl(type);
    // Without a workspace, or with an index it has no marker for, `place` is null and the camera
    // stays where it is.
    const Ref<Node> place = workspace ? workspace->GetSpaceGo(placeIndex) : nullptr;
    if (place && data.playerData->guideData.isStart) LookAbovePanel(*place, *content);
    SlidePanelIn(*content);
    data.taskScheduleData->CheckFinish(TASK_TYPE::weituorenwu);
}

void WorkShop_UICtrl::ShowKind() {
    // A kind that has workers has a look.
    const KindLook& look = *std::ranges::find(kLooks, type, &KindLook::type);
    // Places count from 0 in the code and from 1 on the screen: index 0 of the repair bays reads
    // "维修车间1号员工".
    const int number = placeIndex + 1;
    View<Image>("Content/BgTittle").color = look.color;
    SetText("Content/BgTittle/Text/WorkshopNameText", LanMgr::GetStr(look.title));
    SetText("Content/BgTittle/Text/Number", std::to_string(number));
    View<Image>(kStars + "ShopIcon").sprite = GamePool::GetSprite(look.icon);
    SetText(kStaff + "StaffName", WorkerNames::Of(type, placeIndex));
    SetText(kStaff + "StaffDes", LanMgr::GetStr(look.workerFrom, number));
    // The canteen and the petrol station bring an icon of their own. For the others the image is
    // left as it is.
    if (!look.proficiencyIcon.empty()) {
        View<Image>(kCards + "Proficiency/SkillBg/Image").sprite = GamePool::GetSprite(look.proficiencyIcon);
    }
}

// The pages exclude each other. The second child of each switch button is shown and hidden
// together with its page.
void WorkShop_UICtrl::ShowPage(bool staff) {
    View("Content/Shop").SetActive(!staff);
    View("Content/Switch/Equipment").Child(1).SetActive(!staff);
    View("Content/Staff").SetActive(staff);
    View("Content/Switch/Staff").Child(1).SetActive(staff);
}

// The number of items depends on the place's stars, so this runs again after each star that is
// bought.
void WorkShop_UICtrl::ShowItems() {
    list->ShowList(GameDataMgr::ItemsCountByBuildingLevel(type, workerData->buildingLevel));
}

// The list counts its positions from 1 and the items count from 0, so position 1 shows item 0. A
// cell that comes round again keeps its `SkillItem` and is only filled anew.
void WorkShop_UICtrl::FillCell(Node& cell, int position) {
    cell.GetOrAdd<SkillItem>().Init(position - 1, *this);
}

void WorkShop_UICtrl::ScrollToItem(int index) {
    // Stops half a cell short of the item's own offset, which keeps part of the item before it in
    // view. With cells 200 high, item 2 gives (200 + 20) * 2 - 100 = 340.
    const float height = list->CellSize().y;
    TweenAnchoredY(*scrollContent, (height + kCellSpacing) * static_cast<float>(index) - height / 2,
                   kScrollLength);
}

void WorkShop_UICtrl::OnSkillItem(SkillItem& item) {
    itemInfo->Init(item);
}

void WorkShop_UICtrl::HideFinger(bool reset) {
    View(kCards + "FingerL").SetActive(false);
    View(kCards + "FingerS").SetActive(false);
    if (reset) PanelGuide::Instance().workshop = PanelGuide::kNone;
}

void WorkShop_UICtrl::OnUpdateBuildingExp() {
    const StarUpgrade star(workerData);
    const int exp = workerData->buildingExp;
    const Node& stars = View(kStars + "Star");
    // Level 3 lights the stars 0, 1 and 2 and turns off the rest.
    for (int i = 0; i < stars.ChildCount(); ++i)
        stars.Child(i).Child(0).SetActive(i < workerData->buildingLevel);
    // Both numbers are cast because a division of integers would give 0 until the bar is full; 3
    // of 10 has to give 0.3.
    View<Slider>(kStars + "Slide").SetValue(static_cast<float>(exp) / static_cast<float>(star.NeedExp()));
    SetText(kStars + "Slide/exp", Figures::Progress(exp, star.NeedExp()));

    SetText(kStars + "Spend/unmax/Num", std::to_string(star.Price()));
    View(kStars + "Spend/unmax").SetActive(!star.IsAtTop());
    View(kStars + "Spend/Max").SetActive(star.IsAtTop());
    View(kStars + "Spend/Finger").SetActive(star.CanBuy());
    ShowBuyable(View(kStars + "Button"), star.CanBuy());
}

void WorkShop_UICtrl::OnBuildingLevelUp() {
    // The greyed button is refusal enough.
    if (const auto why = StarUpgrade(workerData).Buy()) return ShowRefusal(*why, RefusalAnswers::Silent());

    // A new star changes the price and progress, the number of items and the look of the place, so
    // all three are renewed. A refused purchase returns before this.
    OnUpdateBuildingExp();
    ShowItems();
    RenewPlace();
}

void WorkShop_UICtrl::RenewPlace() const {
    if (const Ref<WorkSpaceBase> workspace = WorkSpaceMgr::Instance().GetCtrl(type))
        workspace->SetScene(placeIndex);
}

void WorkShop_UICtrl::M_Close() {
    SoundMgr::PlaySound(Sound::Button);
    CloseThen(
        {this, [this] {
             // Stages are compared with those at the time of `Init`, so levels bought within a
             // stage announce nothing.
             if (!proficiency->HasStageRisen() && !skill->HasStageRisen()) return;
             // The workspace of this `type` answers by lighting up the place for a moment.
             EventMgr::Instance().DispatchEvent(EventName::UPDATE_SCENE, UpdateSceneData{type, placeIndex});
         }});
    ShowHomeButtons(true);
}

void WorkShop_UICtrl::Close() {
    // A second call during the closing would otherwise start the slide again.
    if (IsClosing()) return;
    UICtrl::Close();
    itemInfo->GetNode().SetActive(false);
    SlidePanelOut(*content);
}

}  // namespace game
