/*
 * Draws the parts common to the level popups. A derived `Init` calls `Fill`, which stores the
 * money mark and the features and then draws both sections. Money and popularity events redraw the
 * progress alone, while a level-up event runs the derived `Init` again.
 */
#include "game/home/levels/LevelPopup.h"

#include "engine/ui/RecyclingList.h"
#include "game/data/GameDataMgr.h"
#include "game/data/tables/WorkshopTables.h"
#include "game/framework/windows/Window.h"

namespace game {

namespace {

constexpr float kCellSpacing = 50;

}  // namespace

void LevelPopup::OnCreate() {
    UICtrl::OnCreate();
    Button& background = View("BG1").GetOrAdd<Button>();
    background.darkWhenPressed = background.greyWhenOff = false;
    AddButtonListener(background, &LevelPopup::Close);
    AddButtonListener("Content/CloseButton", &LevelPopup::Close);
    Listen(EventName::INFO_LEVELUP, &LevelPopup::Init);
    // The workshop goes on behind the popup.
    Listen(EventName::UPDATE_POPULARITY, &LevelPopup::ShowProgress);
    Listen(EventName::UPDATE_MONEY, &LevelPopup::ShowProgress);
}

void LevelPopup::Fill(std::string_view markPath, int featuresLevel) {
    const int level = GameDataMgr::Instance().Level();
    SetText("Content/Center/Level/Text", std::to_string(level));
    // Must be set before `ShowProgress`, which divides the player's money by it.
    mark = GameConfigDataBase::Require<ShengwanLv>(level).MaxMoney;
    SetText(markPath, std::to_string(mark));
    ShowProgress();

    features = FeaturesOfLevel(featuresLevel);
    ShowFeatures();
}

void LevelPopup::ShowProgress() {
    const GameDataMgr& data = GameDataMgr::Instance();
    View<Image>("Content/Center/Exp/Prg").fillAmount = data.LevelPrg();
    SetText("Content/Center/Exp/Text", data.LevelPrgStr());
    const auto money = static_cast<float>(GameUtils::ListToNum(data.Money()));
    // With a mark of 1200, 300 in money fills a quarter of the bar; anything above the mark shows
    // as full.
    View<Image>("Content/Center/Money/Bg/Prg").fillAmount = std::min(1.0f, money / static_cast<float>(mark));
    SetText("Content/Center/Money/Sprite/Money", GameUtils::ListToStr(data.Money()));
}

void LevelPopup::ShowFeatures() {
    Node& group = View("Content/Center/Unlock");
    // True only when the group's visibility has to change. Without this test, each refill would
    // add or take the group's height again.
    if (group.IsActiveSelf() == features.empty()) {
        // The card is only as tall as what it holds.
        Node& card = View("Content");
        card.SetSize(card.Size() + Vec2(0, features.empty() ? -group.Size().y : group.Size().y));
        group.SetActive(!features.empty());
    }
    if (features.empty()) return;

    Node& row = View("Content/Center/Unlock/ScrollView");
    RecyclingList& list = row.GetOrAdd<RecyclingList>();
    const int count = static_cast<int>(features.size());
    // There is one gap fewer than there are cells: three cells 100 wide take 3 * 150 - 50 = 400.
    const float width = static_cast<float>(count) * (list.CellSize().x + kCellSpacing) - kCellSpacing;
    list.spacing = kCellSpacing;
    // Centres a short list: 400 in a row 600 wide leaves 100 on the left. A list wider than the
    // row starts at its edge.
    list.padding.x = std::max((row.Size().x - width) / 2, 0.0f);
    list.Init({this, &LevelPopup::FillCell});
    list.ShowList(count);
}

void LevelPopup::FillCell(Node& cell, int position) {
    // The list counts positions from 1, the vector from 0.
    const LevelFeature& feature = features.at(position - 1);
    cell.At<Text>("Text").text = LanMgr::GetStr(feature.key);
    cell.At<Image>("Bg").sprite = GamePool::GetSprite(feature.picture);
    OnFeatureShown(feature);
}

}  // namespace game
