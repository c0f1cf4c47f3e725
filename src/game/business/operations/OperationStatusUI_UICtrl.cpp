/*
 * Runs the staff window: four post slots, a list of cards for one post at a time, and the window
 * that presents a newly obtained member. A tab or slot calls ShowPost, which fills `showList` and
 * lets InitData deal its rows to reusable cards. A card buys or posts its member through
 * OperationStaff, which holds the lasting state. Each posting then raises UPDATA_OPERATION_SELECT;
 * the window answers by redrawing the slots, closing the list and passing the bonus on to the rest
 * of the game. The record must be changed before that event, because the redraw reads it.
 */
#include "game/business/operations/OperationStatusUI_UICtrl.h"

#include <fmt/format.h>

#include "engine/ui/Image.h"
#include "game/data/GameDataMgr.h"
#include "game/data/tables/BusinessTables.h"
#include "game/framework/buying/RefusalAnswers.h"
#include "game/framework/scene/GameMgr.h"
#include "game/framework/scene/SceneMgr.h"
#include "game/framework/text/Figures.h"
#include "game/framework/widgets/StarShineComp.h"
#include "game/framework/windows/Window.h"
#include "game/services/analytics/AnalyticsEvent.h"
#include "game/workshop/panels/PanelSupport.h"

namespace game {

namespace {

using Post = OperationStaff::Post;
using CardState = OperationStaff::CardState;

constexpr Seconds kFireworkTime = 1;
constexpr std::string_view kNobody = "Sprite/SpriteIcon/032-运营中心/Add.png";
constexpr std::string_view kGrey = "<color=#8492A8>{0}</color>";
/// Lacking diamonds for a member leads to the shop's money.
constexpr RefusalAnswers kHiring{.needsDiamonds = {{}, MeansShop::Money}};

/// What the window shows of each post, from post 1.
struct PostLooks {
    std::string_view slotIcon;
    std::string_view tabIcon;
    std::string_view label;
    std::string_view title;
    std::string_view group;  ///< The figures on the map.
    std::string_view tab;
};

// The rows must follow the enum's order from OnLine, since a post finds its row by its number less
// one: AddOffLineTime is 3 and takes row 2.
constexpr std::array<PostLooks, OperationStaff::kPosts> kPosts{{
    {"SpriteNew/TalentCenter/Icon_Operate_02.png", "SpriteNew/TalentCenter/Icon_Talent_02.png", "在线收益",
     "合伙人", "Partner", "Content/WorkerUI/Buttoms/OnLineBtn"},
    {"SpriteNew/TalentCenter/Icon_Operate_03.png", "SpriteNew/TalentCenter/Icon_Talent_04.png", "离线收益",
     "运营经理", "Assistant", "Content/WorkerUI/Buttoms/OffLineBtn"},
    {"SpriteNew/TalentCenter/Icon_Operate_04.png", "SpriteNew/TalentCenter/Icon_Talent_05.png",
     "离线时间增加", "助理", "Laborer", "Content/WorkerUI/Buttoms/AddOffLineTimeBtn"},
    {"SpriteNew/TalentCenter/Icon_Operate_05.png", "SpriteNew/TalentCenter/Icon_Talent_06.png",
     "交互时间减少", "宠物", "Pet", "Content/WorkerUI/Buttoms/InteractionTimeBtn"},
}};

int IndexOf(Post post) {
    return static_cast<int>(post) - 1;
}

Post PostAt(int index) {
    return static_cast<Post>(index + 1);
}

const PostLooks* LooksOf(Post post) {
    // None becomes index -1, so callers get null for it instead of reading before the table.
    const int index = IndexOf(post);
    return index >= 0 && index < OperationStaff::kPosts ? &kPosts[index] : nullptr;
}

/// The template gives each picture its size: the icons are drawn larger than they show here.
void ShowSprite(Image& image, std::string_view path) {
    image.sprite = GamePool::GetSprite(path);
}

std::string PortraitOf(std::string_view member) {
    return fmt::format("SpriteNew/RoleTalent/{}.png", member);
}

/// The bonus of the member on duty, or the post's zero.
std::string ValueOnDuty(Post post) {
    const OperationCenterConfig* row = OperationStaff::OnDutyRow(post);
    return row != nullptr ? OperationStaff::ValueText(*row) : OperationStaff::NoValueText(post);
}

std::string KeyOrNone(Post post) {
    const OperationCenterBaseData* onDuty =
        OperationStaff::OnDuty(*GameDataMgr::Instance().operationCenterData, post);
    // This reports the saved key itself, without looking for its row, so a member missing from the
    // config table still appears under its key rather than as "none".
    return onDuty != nullptr && onDuty->menber ? *onDuty->menber : "none";
}

void ReportPosts(AnalyticsEvent::Text event) {
    AnalyticsEvent::Track(event, {{"OnLine", KeyOrNone(Post::OnLine)},
                                  {"OffLine", KeyOrNone(Post::OffLine)},
                                  {"AddOffLineTime", KeyOrNone(Post::AddOffLineTime)},
                                  {"InteractuionTime", KeyOrNone(Post::InteractuionTime)}});
}

}  // namespace

OperationStatusUI_UICtrl& OperationStatusUI_UICtrl::Open() {
    OperationStatusUI_UICtrl& window = UIMgr::Instance().Open<OperationStatusUI_UICtrl>("OperationStatusUI");
    window.Init();
    return window;
}

void OperationStatusUI_UICtrl::OnCreate() {
    UICtrl::OnCreate();
    Bind(content, "Content");
    Bind(contentTf, "Content/TitleBg/Content");
    Bind(workerUI, "Content/WorkerUI");
    Bind(scrollContent, "Content/WorkerUI/WorkshopScroll");
    Bind(itemTf, "Content/WorkerUI/WorkshopScroll/Viewport/Content");
    AddButtonListener("Content/TitleBg/BgTittle/Close", &OperationStatusUI_UICtrl::Close);
    AddButtonListener(View("Mask").GetOrAdd<Button>(), &OperationStatusUI_UICtrl::Close);
    AddButtonListener("Content/WorkerUI/BgTittle/Close", &OperationStatusUI_UICtrl::CloseShopUI);
    workerUI->SetActive(false);

    const std::vector<Ref<Node>> slots = contentTf->Children();
    // The smaller count wins: extra children of the container are ignored, and a template with
    // fewer slots simply fills fewer. `Index` counts from 1, like the posts.
    for (int i = 0; i < std::min<int>(std::ssize(slots), OperationStaff::kPosts); ++i) {
        Node& slot = *slots[i];
        operationCenterInfos.push_back({.Index = i + 1,
                                        .NameText = slot.At<Text>("NameText"),
                                        .clickbtn = slot.At<Button>("."),
                                        .roleIcon = slot.At<Image>("IconBg/Icon"),
                                        .typeIcon = slot.At<Image>("TypeIcon"),
                                        .typeText = slot.At<Text>("TypeText")});
    }
    for (int i = 0; i < OperationStaff::kPosts; ++i) tabs[i] = View(kPosts[i].tab);
    // The first child is the pattern for all cards. It stays hidden under the list, and only its
    // clones are shown. `at` throws if the template has no child here.
    cardPattern = itemTf->Children().at(0);
    cardPattern->SetActive(false);
}

void OperationStatusUI_UICtrl::Init() {
    // The listeners and the slide-in belong to the first call only. A repeat on the same window
    // just redraws the slots; otherwise one tap would run its handler twice.
    if (std::exchange(isInited, true)) return SetRole();

    // Without a scene manager the groups stay empty, and SetRoleAni then skips the figures while
    // the window itself still works.
    if (const Ref<SceneMgr> scene = GameMgr::Instance().sceneMgr) {
        for (int i = 0; i < OperationStaff::kPosts; ++i) groups[i] = scene->GetScene(kPosts[i].group);
    }
    for (int i = 0; i < OperationStaff::kPosts; ++i) {
        const Post post = PostAt(i);
        // The post is captured by value, because the loop variable is gone by the time the button
        // is pressed.
        AddButtonListener(tabs[i]->At<Button>("."), [this, post] { ShowPost(post); });
    }
    for (const OperationCenterInfo& slot : operationCenterInfos) {
        const Post post = PostAt(slot.Index - 1);
        AddButtonListener(*slot.clickbtn, [this, post] { ShowPost(post); });
    }
    Listen(EventName::UPDATA_OPERATION_SELECT, &OperationStatusUI_UICtrl::SelectShow);
    SetRole();
    SlidePanelIn(*content);
}

void OperationStatusUI_UICtrl::SetRole() {
    for (const OperationCenterInfo& slot : operationCenterInfos) {
        const Post post = PostAt(slot.Index - 1);
        const PostLooks& looks = kPosts[slot.Index - 1];
        slot.NameText->text = LanMgr::GetStr(looks.title);
        const std::string label = fmt::format(fmt::runtime(kGrey), LanMgr::GetStr(looks.label));
        // The row, not the saved key, decides whether the post counts as filled, because both the
        // figure and the portrait come from it.
        const OperationCenterConfig* row = OperationStaff::OnDutyRow(post);
        if (row != nullptr) {
            slot.typeText->text = label + "+" + OperationStaff::ValueText(*row);
            ShowSprite(*slot.roleIcon, PortraitOf(row->Member));
            SetRoleAni(post, row->Member);
        } else {
            // Also a saved member whose row has gone: the post stands empty.
            const std::string_view plus = post == Post::AddOffLineTime ? "" : "+";
            slot.typeText->text = label + std::string(plus) + OperationStaff::NoValueText(post);
            ShowSprite(*slot.roleIcon, kNobody);
        }
        ShowSprite(*slot.typeIcon, looks.slotIcon);
    }
}

void OperationStatusUI_UICtrl::SetRoleAni(Post post, const std::string& member) {
    const int index = IndexOf(post);
    if (index < 0 || index >= OperationStaff::kPosts || !groups[index]) return;
    Node& group = *groups[index];
    group.SetActive(true);
    // The previous figure is hidden before the new one is shown. In the other order, redrawing the
    // same member would end with its figure hidden.
    if (!shownFigures[index].empty()) {
        if (const Ref<Node> before = group.Find(shownFigures[index])) before->SetActive(false);
    }
    if (const Ref<Node> figure = group.Find(member)) figure->SetActive(true);
    // The name is kept even when the group has no such figure; the next call then finds nothing to
    // hide and carries on.
    shownFigures[index] = member;
}

void OperationStatusUI_UICtrl::ShowPost(Post post) {
    const PostLooks* looks = LooksOf(post);
    if (looks == nullptr) return;
    shownPost = post;
    workerUI->SetActive(true);
    // The list must be filled before InitData, since each card reads its row from `showList` by
    // index.
    showList = OperationStaff::ListOf(post);
    InitData();

    ShowSprite(View<Image>("Content/WorkerUI/Bg/TitleBg/TileIcon"), looks->tabIcon);
    SetText("Content/WorkerUI/Bg/TileLeft/NameText", LanMgr::GetStr(looks->title));
    // The first child of a tab is its selected mark, so exactly the tab of the shown post has it
    // on.
    for (int i = 0; i < OperationStaff::kPosts; ++i) tabs[i]->Child(0).SetActive(PostAt(i) == post);

    const auto* owned = OperationStaff::Owned(*GameDataMgr::Instance().operationCenterData, post);
    // The bonus is shown only when someone with a row is on duty and the owned list has entries;
    // any other case falls through to the post's zero.
    if (OperationStaff::OnDutyRow(post) != nullptr && owned != nullptr && !owned->empty()) {
        return ShowTargetEarnings(post);
    }
    // The same zero as the post's slot, with the hours' decimal and unit.
    SetText("Content/WorkerUI/Bg/TitleBg/TitleText",
            fmt::format("<color=black>{}</color><color=#2586ca>{}</color>",
                        LanMgr::GetStr(std::string(looks->label) + ":"), OperationStaff::NoValueText(post)));
}

void OperationStatusUI_UICtrl::ShowTargetEarnings(Post post) {
    const PostLooks* looks = LooksOf(post);
    if (looks == nullptr) return;
    SetText("Content/WorkerUI/Bg/TileLeft/NameText", LanMgr::GetStr(looks->title));
    SetText("Content/WorkerUI/Bg/TitleBg/TitleText",
            fmt::format("<color=black>{}</color>: <color=#2586ca>{}</color>", LanMgr::GetStr(looks->label),
                        ValueOnDuty(post)));
}

void OperationStatusUI_UICtrl::InitData() {
    // Cards are reused between posts. All children are hidden first, then one card is shown for
    // each row, and clones are made only when the list outgrows them. After a list of 3, a list of
    // 5 adds two cards; going back to 3 leaves the last two hidden.
    for (const Ref<Node>& child : itemTf->Children()) child->SetActive(false);
    workerUI->SetActive(true);
    for (int i = 0; i < std::ssize(showList); ++i) {
        if (i >= std::ssize(dataTotalList)) {
            Node& card = cardPattern->Clone(itemTf);
            card.name = fmt::format("Item{}", i + 1);
            card.SetActive(true);
            // The card is added at position `i`, so `dataTotalList` and `showList` keep the same
            // indices.
            dataTotalList.push_back(card.Add<OperationItem>());
        }
        dataTotalList[i]->GetNode().SetActive(true);
        dataTotalList[i]->Init(*this, i);
    }
}

void OperationStatusUI_UICtrl::CloseShopUI() {
    SoundMgr::PlaySound(Sound::Button);
    workerUI->SetActive(false);
    shownPost = Post::None;
}

void OperationStatusUI_UICtrl::SelectShow(const OperationCenterBaseData& data) {
    // The new member is already in the record when the event arrives, from a card or from the new
    // member's window, so this redraw shows them.
    SetRole();
    GameDataMgr::Instance().SaveOperationCenterData();
    // Closing the list also spares the cards an update here: their states are worked out again by
    // the next ShowPost.
    workerUI->SetActive(false);
    shownPost = Post::None;
    const OperationCenterConfig* row = OperationStaff::OnDutyRow(data.type);
    // The badge gets the same figure as the slot, such as "+5%", or an empty text when the post
    // has no row on duty.
    const std::string bonus = row != nullptr ? "+" + OperationStaff::ValueText(*row) : "";
    EventMgr::Instance().DispatchEvent(EventName::UPDATA_OPERATIONBUFF, OperationBuffInfo{data.type, bonus});
}

float OperationStatusUI_UICtrl::GetValue(Post post) {
    const OperationCenterConfig* row = OperationStaff::OnDutyRow(post);
    // This is the table's raw number: minutes for AddOffLineTime, a percentage for the other
    // posts, and 0 when nobody with a row is on duty.
    return row != nullptr ? row->AdditionBuffValue : 0;
}

void OperationStatusUI_UICtrl::Close() {
    // A second tap while the window is closing must not start the slide or the sound again.
    if (IsClosing()) return;
    UICtrl::Close();
    SlidePanelOut(*content);
    SoundMgr::PlaySound(Sound::Button);
}

// Cards

void OperationItem::OnCreate() {
    UICtrl::OnCreate();
    AddButtonListener("BaseBg/Btn", [this] { BtnClick(); });
}

void OperationItem::Init(OperationStatusUI_UICtrl& window, int index) {
    config = window.showList.at(index);
    // The list was chosen by `AdditionBuffType`, but the card's post comes from `MemberTypes`, the
    // column that Obtain and PutOnDuty store under. The state shown therefore matches what those
    // two write.
    curType = OperationStaff::PostOf(config->MemberTypes);
    ShowSprite(View<Image>("Icon"), PortraitOf(config->Member));
    SetText("NameText", LanMgr::GetStr(config->Name));
    SetText("DecText", LanMgr::GetStr(config->Dec));
    SetRole(curType, *config);

    const std::vector<Ref<Node>> tips = View("Tip").Children();
    // The tips are one ahead of the cards: child 0 is left as it is, and the card at index 2 shows
    // child 3. The backs below have no such offset. A card beyond the last child shows none of
    // them.
    for (int i = 1; i < std::ssize(tips); ++i) tips[i]->SetActive(i == index + 1);
    const std::vector<Ref<Node>> backs = View("leftbg").Children();
    for (int i = 0; i < std::ssize(backs); ++i) backs[i]->SetActive(i == index);
}

void OperationItem::SetRole(Post post, const OperationCenterConfig& row) {
    // The state is set before the looks are checked, so the button is right even for a row that
    // names no post.
    SetShowState(OperationStaff::StateOf(post, row));
    const PostLooks* looks = LooksOf(post);
    if (looks == nullptr) return;
    ShowSprite(View<Image>("BaseBg/TypeIcon"), looks->tabIcon);
    SetText("BaseBg/EarningsText", fmt::format("<color=#336daf>{}</color>+{}", LanMgr::GetStr(looks->label),
                                               OperationStaff::ValueText(row)));
}

void OperationItem::SetShowState(CardState shown) {
    // The state is kept because BtnClick acts on it; what the button shows and what it does always
    // change together. `config` must be set before this runs.
    state = shown;
    Node& button = View("BaseBg/Btn");
    const bool isForDiamonds = config->MoneyType == OperationStaff::kForDiamonds;
    View("BaseBg/Btn/usedImage").SetActive(shown == CardState::Posts);
    View("BaseBg/Btn/selectImage").SetActive(shown == CardState::Idle);
    View("BaseBg/Btn/buyImage").SetActive(shown == CardState::Buy);
    // The member on duty has nothing to replace, so the button is disabled; BtnClick also ignores
    // that state when it is called directly.
    button.At<Button>(".").interactable = shown != CardState::Posts;
    // The price and the caption share the button, so only one is visible. A diamond member shows
    // its price until it is obtained; a member obtained directly shows the recruiting caption
    // instead.
    const bool showsPrice = shown == CardState::Buy && isForDiamonds;
    View("BaseBg/Btn/DiamIcon").SetActive(showsPrice);
    View("BaseBg/Btn/DiamText").SetActive(showsPrice);
    View("BaseBg/Btn/infoText").SetActive(!showsPrice);
    switch (shown) {
        case CardState::Posts:
            SetText("StateText",
                    fmt::format("<color=#FFD800>{}</color>", LanMgr::GetStr("在岗中。。。。。。")));
            SetText("BaseBg/Btn/infoText", "");
            break;
        case CardState::Idle:
            SetText("StateText",
                    fmt::format("<color=green>{}</color>", LanMgr::GetStr("休息中。。。。。。")));
            SetText("BaseBg/Btn/infoText",
                    fmt::format("<color=white>{}</color>", LanMgr::GetStr("替换上岗")));
            break;
        case CardState::Buy:
            SetText("StateText", "");
            SetText("BaseBg/Btn/DiamText", Figures::Plain(config->NeedMoney, 2));
            SetText("BaseBg/Btn/infoText", fmt::format("<color=white>{}</color>", LanMgr::GetStr("招募")));
            break;
    }
}

// `free` matters only for a member not yet obtained, where it drops the price; it does not change
// how an idle member is put on duty.
void OperationItem::BtnClick(bool free) {
    if (!config) return;
    switch (state) {
        case CardState::Posts: return;
        case CardState::Idle: return Select();
        case CardState::Buy: return Buy(free);
    }
}

void OperationItem::Buy(bool free) {
    if (const auto why = OperationStaff::Obtain(*config, free)) {
        // A member that cannot be obtained gives no answer at all, while any other refusal, such
        // as too few diamonds, is shown to the player.
        if (*why == Refusal::NotOpenYet) return;
        return ShowRefusal(*why, kHiring);
    }
    // The card was in the Buy state, so its member was not on duty, and obtaining posts nobody:
    // Idle is the right state without asking again. The next tap on the card puts the member on
    // duty.
    SetShowState(CardState::Idle);
    UIMgr::Instance().Open<RoleUnLockInfoUI_UICtrl>("RoleUnLockInfoUI").Init(*config);
    SoundMgr::PlaySound(Sound::Button);
}

void OperationItem::Select() {
    // The record is changed first and the event follows, since its listener reads the record and
    // not only the payload.
    const OperationCenterBaseData posted = OperationStaff::PutOnDuty(*config);
    EventMgr::Instance().DispatchEvent(EventName::UPDATA_OPERATION_SELECT, posted);
}

// The new member

void RoleUnLockInfoUI_UICtrl::OnCreate() {
    UICtrl::OnCreate();
    Bind(selecBtn, "Content/SelectBtn");
    AddButtonListener("Content/CloseBtn", &RoleUnLockInfoUI_UICtrl::Close);
    AddButtonListener(*selecBtn, &RoleUnLockInfoUI_UICtrl::SelectRole);
}

void RoleUnLockInfoUI_UICtrl::Init(const OperationCenterConfig& row) {
    // Only the address is kept, so the row must outlive this window.
    config = &row;
    ShowSprite(View<Image>("Content/RoleIcon"), PortraitOf(row.Member));
    SetText("Content/NameText", LanMgr::GetStr(row.Name));
    firework = PlayEffect("UnlockFirework");
    // Both this timer and Close take the effect out of `firework`, so whichever comes first
    // removes it and the other finds the handle empty.
    DelayCall(kFireworkTime, [this] { RemoveEffect(std::exchange(firework, nullptr)); });
    for (const Ref<Node>& star : View("Content/Star").Children()) {
        star->GetOrAdd<StarShineComp>().Init(StarShineType::None);
    }
}

void RoleUnLockInfoUI_UICtrl::SelectRole() {
    // A second tap during the closing would put the member on duty and send both reports again.
    if (IsClosing() || config == nullptr) return;
    // The two reports enclose the change: this one must read the posts before PutOnDuty overwrites
    // the old member, and the later one reads the result.
    ReportPosts("set_list_before");
    const OperationCenterBaseData posted = OperationStaff::PutOnDuty(*config);
    EventMgr::Instance().DispatchEvent(EventName::UPDATA_OPERATION_SELECT, posted);
    ReportPosts("set_list_after");
    Close();
}

void RoleUnLockInfoUI_UICtrl::Close() {
    if (IsClosing()) return;
    // Closing within the first second would leave the firework playing, so it is removed here
    // without waiting for the timer.
    RemoveEffect(std::exchange(firework, nullptr));
    UICtrl::Close();
}

}  // namespace game
