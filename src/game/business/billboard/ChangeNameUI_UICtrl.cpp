/*
 * Runs the rename window: opening puts the shown name in the field and the next price on the
 * button, and confirming trims the text, checks its length, then pays and stores. The rename count
 * in the billboard record sets the price, so it rises in the same step that stores the name.
 * `Init` needs the field that `OnCreate` binds. Closing sends its event first and then runs the
 * opener's action.
 */
#include "game/business/billboard/ChangeNameUI_UICtrl.h"

#include "engine/ui/TextField.h"
#include "game/business/billboard/BillBoardData.h"
#include "game/business/billboard/BillBoardName.h"
#include "game/data/GameDataMgr.h"
#include "game/data/tables/BusinessTables.h"
#include "game/framework/buying/RefusalAnswers.h"
#include "game/framework/windows/Window.h"

namespace game {

namespace {

BillBoardData& Record() {
    return *GameDataMgr::Instance().billBoardData;
}

/// Without the blanks around it, the ideographic one too.
std::string Trimmed(std::string_view text) {
    // Three bytes in UTF-8, so it is matched as a whole string and not byte by byte like the
    // blanks below.
    constexpr std::string_view kWide = "\u3000";
    constexpr std::string_view kBlanks = " \t\r\n";
    // Repeats until a pass cuts nothing, since the two kinds may be mixed: blank, ideographic
    // space, blank, "A" takes two passes to cut and a third to stop.
    for (bool cut = true; cut;) {
        cut = false;
        if (!text.empty() && kBlanks.find(text.front()) != std::string_view::npos)
            text.remove_prefix(1), cut = true;
        if (!text.empty() && kBlanks.find(text.back()) != std::string_view::npos)
            text.remove_suffix(1), cut = true;
        if (text.starts_with(kWide)) text.remove_prefix(kWide.size()), cut = true;
        if (text.ends_with(kWide)) text.remove_suffix(kWide.size()), cut = true;
    }
    return std::string(text);
}

}  // namespace

int ChangeNameUI_UICtrl::Price() {
    const int count = Record().count;
    if (count <= 0) return 0;
    if (const auto* row = GameConfigDataBase::GetConfigData<ChangeBillBoardNameConfig>(count))
        return row->Consume;
    // Beyond the table every rename costs what its last one does.
    const auto& rows = GameConfigDataBase::GetConfigDatas<ChangeBillBoardNameConfig>();
    return rows.empty() ? 0 : rows.back()->Consume;
}

void ChangeNameUI_UICtrl::OnCreate() {
    UICtrl::OnCreate();
    Bind(intputText, "Content/InputName");
    AddButtonListener("Content/OkButton", &ChangeNameUI_UICtrl::ComfrimClick);
    AddButtonListener("Content/CloseBtn", &ChangeNameUI_UICtrl::Close);
    if (const Ref<Node> backdrop = GetNode().Find("BG")) {
        AddButtonListener(backdrop->GetOrAdd<Button>(), &ChangeNameUI_UICtrl::Close);
    }
}

void ChangeNameUI_UICtrl::Init(Action action) {
    callAction = std::move(action);
    SetText("Content/OkButton/daimCountText", std::to_string(Price()));
    intputText->SetValue(BillBoardName::Shown());
}

void ChangeNameUI_UICtrl::ComfrimClick() {
    if (IsClosing()) return;
    const std::string name = Trimmed(intputText->Value());
    if (BillBoardName::Utf16Length(name) > BillBoardName::kMaxLength) {
        UIMgr::Instance().ShowTips(LanMgr::GetStr("名字超过了最大字数"));
        return;
    }
    const Terms terms{.prices = {game::Price::Diamonds(Price())}};
    // `name` is captured by reference, so this has to run before the method returns.
    const auto why = Take(terms, [&name] {
        BillBoardData& data = Record();
        data.billBoardName = name;
        ++data.count;
        GameDataMgr::Instance().SaveBillBoardData();
        BillBoardName::ShowOnSign();
    });
    // A refusal leaves the window open with the typed text still in it.
    if (why) return ShowRefusal(*why);
    Close();
}

void ChangeNameUI_UICtrl::Close() {
    if (IsClosing()) return;
    UICtrl::Close();
    EventMgr::Instance().DispatchEvent(EventName::UPDATA_SETCHANGEBILLBORADNAME, false);
    // Emptied before the call, so the action cannot run a second time.
    if (const Action call = std::exchange(callAction, {})) call();
}

}  // namespace game
