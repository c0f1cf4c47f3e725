/*
 * Presents the offer for a kind's next place and carries out its purchase. `Init` asks
 * `BuildOffer::For` once and keeps the result; the name, price and level shown come from that
 * offer and the blurb table. `OnUnlockBtn` buys the same offer object. A finished purchase closes
 * the dialog, as does finding the kind not open for building, while other refusals are only shown.
 */
#include "game/workshop/construction/UnlockSpace_UICtrl.h"

#include "game/data/GameDataMgr.h"
#include "game/framework/buying/RefusalAnswers.h"
#include "game/framework/windows/Window.h"
#include "game/workshop/construction/BuildOffer.h"
#include "game/workshop/construction/Construction.h"
#include "game/workshop/panels/PanelSupport.h"
#include "game/workshop/upgrades/UpgradeReports.h"

namespace game {

namespace {

// The texts are keys that `Init` passes through `LanMgr::GetStr`, and only `name` is given a
// number. Rows are found by `space`, so their order does not matter, but of two rows for one kind
// only the first would be used.
struct Blurb {
    WORK_SPACE space = WORK_SPACE::NONE;
    std::string_view name;  ///< "{0}" is the place's number.
    std::string_view desc;
    std::string_view desc2;
    std::string_view icon;
};

constexpr Blurb kBlurbs[] = {
    {WORK_SPACE::STOP, "停车场{0}号车位", "增加停车位，检测更多车辆", "", "Sprite/New/Icon/Parking.png"},
    {WORK_SPACE::REPAIR, "修理场{0}号车位", "解锁修理车位，服务更多车辆",
     "不管什么大小毛病、故障，到我这都能修好。专业修车，科普知识。", "Sprite/New/Icon/Repair.png"},
    {WORK_SPACE::WASH, "洗车场{0}号车位", "解锁洗护车位，服务更多车辆",
     "进来洗一洗，相信我们，任何角落都清洗的干干净净，保证一尘不染。", "Sprite/New/Icon/Wash.png"},
    {WORK_SPACE::PAINT, "喷漆车间{0}号车位", "解锁喷漆车位，服务更多车辆",
     "喷个漆、钣个金，旧车变新车，新车换新颜，没有最好看，只有更好看。", "Sprite/New/Icon/Paint.png"},
    {WORK_SPACE::PERFORMANCE, "性能测试{0}号车位", "解锁性能测试车位，服务更多车辆",
     "让我们给您测试一下车辆的性能情况，看看您的车子是否达到了最优状态。", "Sprite/New/Icon/Performance.png"},
    {WORK_SPACE::GASSTATION, "加油站{0}号油枪", "解锁加油站", "建造加油站，既方便顾客，又能增加收入",
     "Sprite/WorkshopIcon/GasStation.png"},
    {WORK_SPACE::AUTOPARTSMARKET, "配件超市", "建造汽配超市，可以不间断获得更多的收益。", "",
     "Sprite/WorkshopIcon/Automarket.png"},
    {WORK_SPACE::USEDCARROOM, "二手车交易中心", "修理的车太多，造一个二手车市场增加收入也不错。", "",
     "Sprite/WorkshopIcon/UsedCarMarket.png"},
    {WORK_SPACE::CARSHOW, "展厅中心{0}号车位", "新车展台解锁",
     "为车辆增加曝光度，以提示车辆销售等级。等级越高，收益越高", "Sprite/New/Icon/Showroom.png"},
    {WORK_SPACE::OPERATIONCENTER, "运营中心", "运营中心解锁", "招聘各类精英，提供公司收益",
     "Sprite/New/Icon/Office.png"},
    {WORK_SPACE::PARTHOUSE, "配件仓库", "配件仓库解锁", "存放各种配件、材料、确保汽修工作能顺利进行",
     "Sprite/WorkshopIcon/Parts.png"},
    {WORK_SPACE::CANTEEN, "穿梭餐厅{0}号窗口", "解锁穿梭餐厅", "足不出车，就能品尝到热乎的美食",
     "Sprite/WorkshopIcon/Canteen.png"},
};

/// A level gate that only tutorials, which press the button themselves, can meet here: the greyed
/// button says the same.
constexpr RefusalAnswers kBuilding{.needsLevel = {"Level.{0}可创建"}};

Blurb BlurbOf(WORK_SPACE space) {
    const auto* blurb = std::ranges::find(kBlurbs, space, &Blurb::space);
    // A kind without a row gives a default blurb, not an error.
    return blurb != std::end(kBlurbs) ? *blurb : Blurb();
}

}  // namespace

void UnlockSpace_UICtrl::OnCreate() {
    UICtrl::OnCreate();
    Bind(btnUnlock, "Content/UnlockButton");
    AddButtonListener(View("BG").GetOrAdd<Button>(), &UnlockSpace_UICtrl::OnClose);
    AddButtonListener("Content/CloseButton", &UnlockSpace_UICtrl::OnClose);
    AddButtonListener("Content/UnlockButton", &UnlockSpace_UICtrl::OnUnlockBtn);
    SoundMgr::PlaySound(Sound::Button);
    ShowHomeButtons(false);
}

void UnlockSpace_UICtrl::Init(WORK_SPACE space) {
    // The offer has to come first: the name, the price, the level gate and the site below depend
    // on it.
    offer = BuildOffer::For(space);

    const Blurb blurb = BlurbOf(space);
    // Places count from 0 in the data and from 1 on screen: index 2 is shown as 3.
    SetText("Content/NameText", LanMgr::GetStr(blurb.name, offer.index + 1));
    SetText("Content/Desc", LanMgr::GetStr(blurb.desc));
    SetText("Content/Desc2", LanMgr::GetStr(blurb.desc2));
    ShowSecondLine(!blurb.desc2.empty());
    auto& icon = View<Image>("Content/Icon");
    icon.sprite = GamePool::GetSprite(blurb.icon);
    // Without a sprite the image is switched off.
    icon.SetEnabled(icon.sprite != nullptr);
    SetText("Content/MoneyBg/moneyImage/NeedText", GameUtils::NumToStr(offer.price));
    ShowLevelGate(offer.needLevel);

    // Without a site on the map the view is left where it is.
    if (const Ref<Node> site = Construction::Site(space, offer.index)) LookAbovePanel(*site, View("Content"));
}

void UnlockSpace_UICtrl::ShowSecondLine(bool shown) {
    Node& desc2 = View("Content/Desc2");
    desc2.SetActive(shown);
    // A description without a second line stands level with the icon, not above an empty gap.
    Node& desc = View("Content/Desc");
    // Taken on the first call only. A later call may find the description already moved level with
    // the icon, and would mistake that for its height at the top.
    if (!descAtTop) descAtTop = desc.AnchoredPosition().y;
    desc.SetAnchoredPosition(
        {desc.AnchoredPosition().x, shown ? *descAtTop : View("Content/Icon").AnchoredPosition().y});
}

void UnlockSpace_UICtrl::ShowLevelGate(int needLevel) {
    // The needed level itself is enough: with 7 needed, 6 greys the button and 7 frees it.
    const bool isOpen = GameDataMgr::Instance().Level() >= needLevel;
    btnUnlock->Get<Button>()->interactable = isOpen;
    View("Content/MoneyBg/moneyImage").SetActive(isOpen);
    View("Content/MoneyBg/levelImage").SetActive(!isOpen);
    ShowLevelNeed(View("Content/MoneyBg/levelImage"), needLevel);
    SetText("Content/UnlockButton/NeedMoney/Text",
            isOpen ? LanMgr::GetStr("建造") : LanMgr::GetStr("Level.{0}可创建", needLevel));
}

void UnlockSpace_UICtrl::OnUnlockBtn() {
    // A press while the dialog is closing must not pay a second time.
    if (IsClosing()) return;
    if (const auto why = offer.Buy()) {
        if (*why == Refusal::NotOpenYet) return Close();
        return ShowRefusal(*why, kBuilding, offer.needLevel);
    }

    // Only a purchase that went through gets here, so a refused one is not reported as an order.
    Close();
    UpgradeReports::PlaceOrdered(offer.space);
}

void UnlockSpace_UICtrl::OnClose() {
    // The sound belongs to the player's own closing; `Close` alone, as after a purchase, adds none
    // here.
    Close();
    SoundMgr::PlaySound(Sound::Button);
}

void UnlockSpace_UICtrl::Close() {
    if (IsClosing()) return;
    UICtrl::Close();
    ShowHomeButtons(true);
}

}  // namespace game
