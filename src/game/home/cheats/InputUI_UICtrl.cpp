/*
 * Turns typed text and switches into direct changes to the player's data. The currency buttons
 * read the same four fields, one to replace the totals and the other to add to them, and then
 * close the window. The mission buttons look typed ids up in the config tables and pass the
 * matches to `MissionMgr`, leaving the window open. The switches are set from the present state
 * when the window is created and act as soon as they change.
 */
#include "game/home/cheats/InputUI_UICtrl.h"

#include "engine/ui/Dropdown.h"
#include "engine/ui/TextField.h"
#include "engine/ui/Toggle.h"
#include "game/data/GameDataMgr.h"
#include "game/data/tables/CellText.h"
#include "game/data/tables/MissionTables.h"
#include "game/framework/launch/GameLaunch.h"
#include "game/framework/sound/SoundManager.h"
#include "game/framework/windows/Window.h"
#include "game/home/screen/HomeUI_UICtrl.h"
#include "game/missions/MissionMgr.h"
#include "game/missions/records/AssistantData.h"
#include "game/missions/records/MissionData.h"

namespace game {

namespace {

/// In the order of the drop-down.
constexpr LanType kLanguages[] = {LanType::CN, LanType::EN, LanType::TD};

// Answers nothing for text that is empty or only spaces, and for text that the converter rejects
// with `std::invalid_argument`, so callers can skip a field with a plain `if`. A `BigNumber` has
// its own parser, and the other types go through `CellText`.
template <class Value>
std::optional<Value> Parsed(std::string_view text) {
    if (text.find_first_not_of(' ') == std::string_view::npos) return std::nullopt;
    try {
        if constexpr (std::is_same_v<Value, BigNumber>) {
            return GameUtils::StrToList(text);
        } else {
            return CellText::To<Value>(text);
        }
    } catch (const std::invalid_argument&) {
        return std::nullopt;
    }
}

// Keeps a total from going below zero: -20 becomes 0, and 35 stays 35.
std::int64_t NotNegative(std::int64_t total) {
    return std::max<std::int64_t>(total, 0);
}

/// The rows of those ids in `typed` that have a cell.
template <class Row>
std::vector<const Row*> BegunRows(std::string_view typed, const MissionCells& cells) {
    // Follows the typed order, and an id typed twice gives its row twice. Ids without a config
    // row, or without a cell in `cells`, are dropped.
    std::vector<const Row*> rows;
    for (const std::string& id : CellText::To<std::vector<std::string>>(typed)) {
        const Row* row = GameConfigDataBase::GetConfigData<Row>(id);
        if (row && cells.contains(id)) rows.push_back(row);
    }
    return rows;
}

}  // namespace

InputUI_UICtrl& InputUI_UICtrl::Open() {
    return UIMgr::Instance().ShowUIView<InputUI_UICtrl>();
}

void InputUI_UICtrl::OnCreate() {
    UICtrl::OnCreate();
    AddButtonListener("OKButton", &InputUI_UICtrl::OnOKButton);
    AddButtonListener("AddButton", &InputUI_UICtrl::OnAdd);
    AddButtonListener("CloseButton", &InputUI_UICtrl::Close);
    AddButtonListener("Task/Button", &InputUI_UICtrl::OnTask);
    AddButtonListener("Mission/Button", &InputUI_UICtrl::OnMisson);
    BindSwitches();
}

void InputUI_UICtrl::BindSwitches() {
    const PlayerData& player = *GameDataMgr::Instance().playerData;
    const auto bind = [this](std::string_view path, bool on, void (InputUI_UICtrl::*onChange)(bool)) {
        Toggle& toggle = View<Toggle>(path);
        // The state is set before the listener is added, so showing the stored value does not run
        // the handler.
        toggle.SetOn(on);
        toggle.onValueChanged.Add({this, onChange});
    };
    bind("SoundToggle", player.isSound, &InputUI_UICtrl::OnSoundChaged);
    bind("Racing", player.isRacingSkill, &InputUI_UICtrl::OnRacingSkill);
    bind("GameTime", false, &InputUI_UICtrl::OnShowGameTime);

    Dropdown& language = View<Dropdown>("ChooseLan/Dropdown");
    // The option's number is the language's index in `kLanguages`, so `EN` selects option 1. The
    // array and the drop-down must therefore keep the same order.
    language.SetValue(static_cast<int>(std::ranges::find(kLanguages, LanMgr::Language()) - kLanguages));
    language.onValueChanged.Add({this, &InputUI_UICtrl::OnChangeLanguage});
}

const std::string& InputUI_UICtrl::Typed(std::string_view field) const {
    return View<TextField>(field).Value();
}

void InputUI_UICtrl::OnOKButton() {
    GameDataMgr& data = GameDataMgr::Instance();
    // Each field is handled on its own, so a blank one leaves its currency as it is and the others
    // are still set.
    if (const auto money = Parsed<BigNumber>(Typed("moneyInputField"))) data.SetMoney(*money);
    if (const auto popularity = Parsed<std::uint64_t>(Typed("popularityInputField")))
        data.SetPopularity(*popularity);
    if (const auto diamond = Parsed<std::int64_t>(Typed("diamondInputField")))
        data.SetDiamond(NotNegative(*diamond));
    if (const auto part3 = Parsed<int>(Typed("partInputField3"))) data.SetCarPart3(NotNegative(*part3));
    Close();
}

void InputUI_UICtrl::OnAdd() {
    GameDataMgr& data = GameDataMgr::Instance();
    if (const auto money = Parsed<BigNumber>(Typed("moneyInputField"))) {
        // The typed amount goes through `IsVipGold` before it is earned, whereas `OnOKButton` sets
        // the typed figure as it stands.
        data.EarnMoney(data.playerData->IsVipGold(*money));
    }
    if (const auto popularity = Parsed<std::uint64_t>(Typed("popularityInputField"))) {
        data.SetPopularity(SaturatingAdd(data.Popularity(), *popularity));
    }
    if (const auto diamond = Parsed<std::int64_t>(Typed("diamondInputField"))) {
        // A negative entry takes away: with 30 diamonds, typing -50 gives -20, which `NotNegative`
        // raises to 0. Popularity is parsed as unsigned and has no such step.
        data.SetDiamond(NotNegative(SaturatingAdd(data.Diamond(), *diamond)));
    }
    if (const auto part3 = Parsed<int>(Typed("partInputField3"))) {
        data.SetCarPart3(NotNegative(SaturatingAdd(data.CarPart3(), *part3)));
    }
    Close();
}

void InputUI_UICtrl::OnTask() {
    const MissionCells& steps = GameDataMgr::Instance().assistantData->missionCurrent;
    for (const auto* step : BegunRows<TaskAssistantConfig>(Typed("Task/InputField"), steps)) {
        // Hands over the step's full `Target` as the amount, whatever progress its cell already
        // holds.
        MissionMgr::Instance().AddAssistant(step->id, step->Target);
    }
}

void InputUI_UICtrl::OnMisson() {
    const MissionCells& missions = GameDataMgr::Instance().missionData->missionCurrent;
    for (const auto* mission : BegunRows<MissionConfig>(Typed("Mission/InputField"), missions)) {
        MissionMgr::Instance().AddMission(mission->id, mission->Target);
    }
}

void InputUI_UICtrl::OnChangeLanguage(int value) {
    // The value indexes `kLanguages`, so only 0 to 2 are accepted and anything else changes
    // nothing.
    if (value >= 0 && value < std::ssize(kLanguages)) GameLaunch::Instance().lanType = kLanguages[value];
}

void InputUI_UICtrl::OnSoundChaged(bool on) {
    GameDataMgr::Instance().playerData->isSound = on;
    // Switching on only starts the music; switching off has to stop the sounds and the music
    // separately, since two classes play them.
    if (on) return SoundMgr::PlayMusic(Sound::Music01);
    SoundManager::Instance().StopAllSounds();
    SoundMgr::StopMuisc();
}

void InputUI_UICtrl::OnRacingSkill(bool on) {
    GameDataMgr::Instance().playerData->isRacingSkill = on;
}

void InputUI_UICtrl::OnShowGameTime(bool on) {
    UIMgr::Instance().homeUI->ShowGameTime(on);
}

}  // namespace game
