/*
 * Fills the hall's overview once, when the window is created: ShowSlots writes a row for each
 * slot, ShowBuffs the buff list, the income estimate and the union buff. Both read `carIDs`, where
 * a value above 0 is a car and the others are build states. The waiting money comes from the slot
 * objects in the scene instead, as they hold the running totals. Creating the window hides the
 * normal home UI and Close brings it back.
 */
#include "game/business/carshow/ShowCenterTipsUI_UICtrl.h"

#include <fmt/format.h>
#include <fmt/ranges.h>
#include <algorithm>

#include "game/business/carshow/CarshowCtrl.h"
#include "game/business/carshow/Carshow_OnClick.h"
#include "game/data/GameDataMgr.h"
#include "game/data/tables/BusinessTables.h"
#include "game/data/tables/CarTables.h"
#include "game/framework/pool/GamePool.h"
#include "game/framework/text/Figures.h"
#include "game/framework/windows/HomeScreen.h"
#include "game/framework/windows/Window.h"

namespace game {

namespace {

constexpr int kEstimateFactor = 6;

std::string BuffText(const std::string& buffId, float fraction) {
    const BuffConfig* buff = GameConfigDataBase::GetConfigData<BuffConfig>(buffId);
    // The tables hold fractions, so 0.15 is shown as 15 percent. An unknown buff leaves just the
    // figure, without a name.
    return (buff != nullptr ? LanMgr::GetStr(buff->Name) : std::string()) +
           Figures::Percent(static_cast<double>(fraction) * 100);
}

}  // namespace

void ShowCenterTipsUI_UICtrl::OnCreate() {
    UICtrl::OnCreate();
    AddButtonListener("Content/CloseButton", &ShowCenterTipsUI_UICtrl::Close);
    AddButtonListener("BG", &ShowCenterTipsUI_UICtrl::Close);
    SoundMgr::PlaySound(Sound::Button);
    HomeScreen::HideNomalUI();
    ShowSlots();
    ShowBuffs();
}

void ShowCenterTipsUI_UICtrl::Close() {
    // A second tap during closing stops here, before it can repeat the sound and the return of the
    // home UI.
    if (IsClosing()) return;
    UICtrl::Close();
    SoundMgr::PlaySound(Sound::Button);
    HomeScreen::ShowNomalUI();
}

std::int64_t ShowCenterTipsUI_UICtrl::Estimate() {
    std::int64_t sum = 0;
    for (const int car : CarshowCtrl::Data().carIDs) {
        // Build states of 0 and below have no table row and must not reach Require. Cars with 100
        // and 250 give 350 * 6 = 2100; an empty hall gives 0.
        if (car > 0) sum += GameConfigDataBase::Require<CarHandbookConfig>(car).CarshowGetMoney;
    }
    return sum * kEstimateFactor;
}

void ShowCenterTipsUI_UICtrl::ShowSlots() {
    const CarShowData& show = CarshowCtrl::Data();
    // May be empty when the hall isn't in the scene; the rows then show no waiting money.
    const Ref<CarshowCtrl> hall = CarshowCtrl::Existing();
    for (int slot = 0; slot < CarShowData::kSlots; ++slot) {
        Node& row = View(fmt::format("Content/Tips/Slots/Slot_{}", slot + 1));
        const int state = show.carIDs[slot];
        const CarHandbookConfig* car =
            state > 0 ? &GameConfigDataBase::Require<CarHandbookConfig>(state) : nullptr;
        row.At("Icon").SetActive(car != nullptr);
        row.At("Grade").SetActive(car != nullptr);
        if (car != nullptr) {
            row.At<Image>("Icon").sprite = GamePool::GetSprite(car->Picture());
            // An empty grade is shown as C, in line with the fallback in StringToEnum; other texts
            // appear as the table has them.
            row.At<Text>("Grade/Text").text = Carshow_OnClick::StringToEnum(car->Grade) == CarQuality::SS
                                                  ? std::string("SS")
                                              : car->Grade.empty() ? std::string("C")
                                                                   : car->Grade;
        }
        std::string name;
        if (car != nullptr) {
            name = LanMgr::GetStr(car->CarName);
        } else if (state == CarShowData::kEmpty) {
            // The two known states are tested by name, so the last branch takes locked slots and
            // anything unexpected.
            name = LanMgr::GetStr("空展位");
        } else if (state == CarShowData::kNextToBuild) {
            name = LanMgr::GetStr("可建造");
        } else {
            name = LanMgr::GetStr("未解锁");
        }
        row.At<Text>("Name").text = name;
        const Ref<Carshow_OnClick> stand = hall ? hall->Slot(slot) : nullptr;
        const std::int64_t waiting = stand ? stand->Money() : 0;
        // The whole money block is hidden at 0, which includes each slot without a car.
        row.At("Money").SetActive(waiting > 0);
        row.At<Text>("Money/Num").text = GameUtils::GetNumToStr(static_cast<double>(waiting));
    }
}

void ShowCenterTipsUI_UICtrl::ShowBuffs() {
    const CarShowData& show = CarshowCtrl::Data();
    std::vector<int> onShow;
    for (const int state : show.carIDs) {
        if (state <= 0) continue;
        // Added before the row is looked up, because the list's size is the row number. States 7,
        // 0, 3, -1, -2 put car 7 in BUFF_1 and car 3 in BUFF_2, with no gap for the empty slot.
        onShow.push_back(state);
        const auto& car = GameConfigDataBase::Require<CarHandbookConfig>(state);
        Node& buff = View(fmt::format("Content/Tips/Buff/BuffContainer/BUFF_{}", onShow.size()));
        buff.SetActive(true);
        buff.At<Image>("Icon").sprite = GamePool::GetSprite(car.Picture());
        buff.At<Text>("Text").text = BuffText(car.BuffID, car.Buffeffect);
    }
    SetText("Content/Tips/Showcars/Text", fmt::format("{} / {}", onShow.size(), CarShowData::kSlots));
    SetText("Content/Tips/Profit/Text",
            LanMgr::GetStr("{0}/分钟", GameUtils::GetNumToStr(static_cast<double>(Estimate()))));
    View("Content/Tips/Buff/NoBuff").SetActive(onShow.empty());

    bool hasUnion = false;
    // A union needs a car on every slot, so a partly filled hall skips the search.
    if (std::ssize(onShow) == CarShowData::kSlots) {
        // The key must not depend on which car stands where. Cars 12, 3, 7, 25, 9 become
        // "3_7_9_12_25": sorted as numbers, not as text, and the keys of `unionBuffConfig` have to
        // follow the same order.
        std::ranges::sort(onShow);
        const std::string key = fmt::format("{}", fmt::join(onShow, "_"));
        const auto& unions = GameConfig::Instance().unionBuffConfig;
        if (const auto found = unions.find(key); found != unions.end()) {
            hasUnion = true;
            Node& fetter = View("Content/Tips/Fetters/BUFF");
            fetter.SetActive(true);
            fetter.At<Text>("Text").text = BuffText(found->second.BuffID, found->second.effect);
        }
    }
    View("Content/Tips/Fetters/NoBuff").SetActive(!hasUnion);
}

}  // namespace game
