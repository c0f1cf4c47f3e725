/*
 * Runs the detail box where one service item is learned and levelled. `Init` takes a copy of the
 * cell's upgrade, shows the box and at once tries to buy a level through `OnUnlockItem`. Later
 * levels come from the buttons, or from `Tick` while the upgrade button is held. Each purchase
 * redraws the box through `InitInfo` before and after, so a refusal also leaves current figures on
 * screen. Closing only hides the box, which `Init` can show again.
 */
#include "game/workshop/panels/SkillItemInfo_UICtrl.h"

#include "engine/ui/CanvasGroup.h"
#include "game/data/tables/WorkshopTables.h"
#include "game/framework/buying/RefusalAnswers.h"
#include "game/framework/windows/Window.h"
#include "game/workshop/panels/PanelSupport.h"
#include "game/workshop/panels/SkillItem.h"

namespace game {

namespace {

constexpr Color kColorBlue = Color::Hex(0x0090FF);
constexpr Seconds kHideDelay = 0.5f;

constexpr RefusalAnswer kShortOfMoney{"金钱不足", MeansShop::Money};
// Opening the box takes this path for learned items too, so it needs an answer for the top level
// as well.
constexpr RefusalAnswers kLearning{.atTop = RefusalAnswer::Toast("已达最大等级"),
                                   .needsLevel = {"等级{0}解锁该技能"},
                                   .needsMoney = kShortOfMoney};
constexpr RefusalAnswers kLevelling{.atTop = kSayNothing, .needsMoney = kShortOfMoney};

}  // namespace

void SkillItemInfo_UICtrl::OnCreate() {
    UICtrl::OnCreate();
    hold = HoldRepeat(View("Content/LvUp/Need/Button"));
    AddButtonListener(View("BG").GetOrAdd<Button>(), &SkillItemInfo_UICtrl::MClose);
    AddButtonListener("Content/Base/CloseButton", &SkillItemInfo_UICtrl::MClose);
    AddButtonListener("Content/Locked/Need/Button", &SkillItemInfo_UICtrl::OnUnlockItem);
    AddButtonListener("Content/LvUp/Need/Button", &SkillItemInfo_UICtrl::OnLevelUp);
    // Must be read before `MarkGains` first recolours this text, as the layout's own colour is
    // kept nowhere else.
    gainColor = View<Text>("Content/LvUp/NextInfo/GetMoneyText").color;
}

void SkillItemInfo_UICtrl::Init(const SkillItem& cell) {
    // The cell must have had its `Init`: `Upgrade()` throws while the cell holds no item.
    item = cell.Upgrade();
    // Without this, a box reopened within half a second of closing would be hidden by the earlier
    // close.
    hiding.Stop();
    GetNode().SetActive(true);
    // Undoes what `MClose` switched off.
    GetNode().GetOrAdd<CanvasGroup>().takesHits = true;
    animator->Play("OpenUI");
    // Keeps a press left over from the last showing from buying levels of the new item.
    hold.Release();
    SoundMgr::PlaySound(Sound::Button);
    OnUnlockItem();
}

void SkillItemInfo_UICtrl::InitInfo() {
    const int level = item->SkillItemLv();
    // Level 0 counts as not learned. Exactly one of the three groups below is shown: locked at
    // level 0, upgrade between that and the top, and max at the top.
    const bool isLearned = level > 0;
    View<Image>("Content/Base/IconBG/Icon").sprite = GamePool::GetSprite(item->IconPath());
    SetText("Content/Base/NameText", LanMgr::GetStr(item->Item().Name));
    SetText("Content/Base/IconBG/DesText", LanMgr::GetStr("每次升级获得{0}点星级经验", item->Item().GetExp));
    auto& levelText = View<Text>("Content/Base/IconBG/LvText/Text");
    levelText.text = isLearned ? std::to_string(level) : LanMgr::GetStr("未学习");
    levelText.color = isLearned ? kColorBlue : GameDataMgr::redColor;
    View("Content/Base/IconBG/LvText/Label").SetActive(isLearned);

    View("Content/Locked").SetActive(!isLearned);
    View("Content/LvUp").SetActive(isLearned && !item->IsAtTop());
    View("Content/Max").SetActive(isLearned && item->IsAtTop());
    if (!isLearned) {
        ShowBenefits("Content/Locked/Info/", item->Row());
        ShowNeeds("Content/Locked/Need/", item->CanBuy());
    } else if (item->IsAtTop()) {
        ShowBenefits("Content/Max/Info/", item->Row());
    } else {
        ShowBenefits("Content/LvUp/Info/", item->Row());
        ShowBenefits("Content/LvUp/NextInfo/", item->NextRow());
        MarkGains();
        ShowNeeds("Content/LvUp/Need/", item->HasMoney() && item->HasLevel());
    }
}

void SkillItemInfo_UICtrl::ShowBenefits(const std::string& group, const SkillLvupConfigBase& level) const {
    SetText(group + "GetMoneyText", SkillItem::IncomeText(level));
    SetText(group + "ServiceTimeText", SkillItem::TimeText(level));
}

void SkillItemInfo_UICtrl::MarkGains() const {
    for (const std::string name : {"GetMoneyText", "ServiceTimeText"}) {
        const Text& now = View<Text>("Content/LvUp/Info/" + name);
        Text& next = View<Text>("Content/LvUp/NextInfo/" + name);
        // The texts are compared, not the values, so a change too small to alter the shown figure
        // gets no gain colour. Both branches set the colour, because the same text is used again
        // for other levels and items.
        next.color = next.text == now.text ? now.color : gainColor;
    }
}

void SkillItemInfo_UICtrl::ShowNeeds(const std::string& group, bool isButtonGreen) const {
    const auto show = [&](const char* name, std::string amount, bool isMet) {
        SetText(group + name, std::move(amount));
        View<Text>(group + name).color = PriceColor(isMet);
    };
    const SkillLvupConfigBase& price = item->Row();
    ShowLevelNeed(View(group + "PopularityText"), price.NeedPopularity);
    show("MoneyText", GameUtils::ListToStr(GameUtils::NumToList(price.NeedMoney)), item->HasMoney());
    show("PartsText", std::to_string(price.Parts), item->HasParts());
    // A level that costs no parts hides the figure instead of showing 0.
    View(group + "PartsText").SetActive(price.Parts > 0);
    GameUtils::SetButtonEnable(View<Button>(group + "Button"), isButtonGreen);
}

void SkillItemInfo_UICtrl::OnUnlockItem() {
    InitInfo();
    // Chosen before the purchase, while the old level can still be read. An item at level 0 says
    // it was unlocked; asked afterwards, it would already count as an upgrade.
    const std::string outcome =
        item->SkillItemLv() > 0 ? LanMgr::GetStr("升级成功") : LanMgr::GetStr("解锁成功");
    if (const auto why = item->OnUnlock()) return ShowRefusal(*why, kLearning, item->Row().NeedPopularity);

    InitInfo();
    UIMgr::Instance().ShowTips(outcome + ": " + LanMgr::GetStr(item->Item().Name));
    SoundMgr::PlaySound(Sound::Unlock01);
}

void SkillItemInfo_UICtrl::OnLevelUp() {
    InitInfo();
    // Here the level is read after the purchase, since the message names the level reached: going
    // from 3 to 4 announces 4.
    if (const auto why = item->LevelUp()) return ShowRefusal(*why, kLevelling);

    InitInfo();
    const std::string name = LanMgr::GetStr(item->Item().Name);
    UIMgr::Instance().ShowTips(name + ": " + LanMgr::GetStr("成功升至{1}级", name, item->SkillItemLv()));
    SoundMgr::PlaySound(Sound::LevelUp);
}

void SkillItemInfo_UICtrl::Tick() {
    // `CanBuy` is asked before each repeat, so a held button just stops at the last affordable
    // level and doesn't bring up refusals.
    if (hold.IsDue([this] { return item->CanBuy(); })) OnLevelUp();
}

void SkillItemInfo_UICtrl::MClose() {
    // The box stays active for another half second while it animates, and must not take taps in
    // that time.
    GetNode().GetOrAdd<CanvasGroup>().takesHits = false;
    animator->Play("CloseUI_Item");
    hiding = DelayCall(kHideDelay, [this] { GetNode().SetActive(false); });
    SoundMgr::PlaySound(Sound::Button);
}

}  // namespace game
