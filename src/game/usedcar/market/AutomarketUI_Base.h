#pragma once

#include "game/framework/windows/UICtrl.h"
#include "game/usedcar/market/GroupFade.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace game {

/// The base of the market's windows on the template "AutomarketUI": a title with its icon, two
/// counters, an info button, a close button and a list. Opening one runs the market's daily check.
class AutomarketUI_Base : public UICtrl {
public:
    Ref<Image> icon;
    Ref<Text> titleText;
    Ref<Button> closeBtn;
    Ref<Button> infoBtn;
    Ref<Text> numTitleText;
    Ref<Text> numText;
    Ref<Text> moneyTitleText;
    Ref<Text> moneyText;
    Ref<Node> scrollContent;
    Ref<Node> noRecordGo;
    Ref<Node> putAwayCarTips;
    Ref<Node> orderDetailTips;
    Ref<Node> giveUpListTips;

protected:
    void OnCreate() override;
    void RemoveEvent() override;
    /// The close and info buttons, through the overrides of a derived window.
    virtual void AddEvent();
    /// Closes, and shows the home screen's usual look again.
    virtual void M_Close();
    virtual void OnInfo() {}
    /// The message box of the info button: a title and lines, left-aligned.
    static void ShowInfo(std::string_view title, const std::vector<std::string_view>& lines);
};

/// The base of the rows of the market's windows, which switch between their groups by a fade.
class AutomarketItem_Base : public UICtrl {
public:
    static void Tween(Node& go, bool isShow, Action callBack = {}, Seconds dt = 0) {
        GroupFade(go, isShow, std::move(callBack), dt);
    }
};

}  // namespace game
