/*
 * Binds the views that the market's windows share and gives them their closing and information
 * behaviour. A derived window calls this OnCreate first and then AddEvent itself, since OnCreate
 * does not; RemoveEvent takes the listeners off both buttons again.
 */
#include "game/usedcar/market/AutomarketUI_Base.h"

#include "game/data/GameDataMgr.h"
#include "game/framework/dialogs/Tips_UICtrl.h"
#include "game/framework/windows/HomeScreen.h"
#include "game/framework/windows/Window.h"
#include "game/usedcar/market/AutomarketData.h"

namespace game {

void AutomarketUI_Base::OnCreate() {
    UICtrl::OnCreate();
    Bind(icon, "Content/Top/Info");
    Bind(titleText, "Content/Top/Text");
    closeBtn = View("Content/CloseButton").Get<Button>();
    infoBtn = View("Content/Top/Info/Button").Get<Button>();
    Bind(numTitleText, "Content/Top/Info/BuyNum");
    Bind(numText, "Content/Top/Info/BuyNum/Text");
    Bind(moneyTitleText, "Content/Top/Info/MoneyNum");
    Bind(moneyText, "Content/Top/Info/MoneyNum/Text");
    Bind(scrollContent, "Content/Scroll View/Viewport/Content");
    Bind(noRecordGo, "Content/Scroll View/NoRecord");
    Bind(putAwayCarTips, "Content/putAwayCarTips");
    Bind(orderDetailTips, "Content/orderDetailTips");
    Bind(giveUpListTips, "Content/TipsChooseUI");
    // Must run before a derived OnCreate goes on to read the counters, which may still belong to a
    // day that is over.
    GameDataMgr::Instance().automarketData->CheckDatas();
    SoundMgr::PlaySound(Sound::Button);
}

void AutomarketUI_Base::AddEvent() {
    // Either button may be absent, and then simply gets no listener.
    if (closeBtn) AddButtonListener(*closeBtn, [this] { M_Close(); });
    if (infoBtn) AddButtonListener(*infoBtn, [this] { OnInfo(); });
}

void AutomarketUI_Base::RemoveEvent() {
    UICtrl::RemoveEvent();
    if (closeBtn) closeBtn->RemoveAllListeners();
    if (infoBtn) infoBtn->RemoveAllListeners();
}

void AutomarketUI_Base::M_Close() {
    Close();
    SoundMgr::PlaySound(Sound::Button);
    HomeScreen::ShowNomalUI();
}

void AutomarketUI_Base::ShowInfo(std::string_view title, const std::vector<std::string_view>& lines) {
    std::string text;
    // Each line is translated by itself before the joining, so a caller passes separate text keys,
    // not one text with line breaks.
    for (const std::string_view line : lines) text += (text.empty() ? "" : "\n") + LanMgr::GetStr(line);
    Tips_UICtrl& tips = Tips_UICtrl::Open();
    tips.Init(text, {}, LanMgr::GetStr(title));
    tips.SetTextLeft();
}

}  // namespace game
