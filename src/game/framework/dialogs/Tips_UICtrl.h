#pragma once

#include "engine/ui/Text.h"
#include "game/framework/windows/UICtrl.h"

namespace game {

/// The message box, which waits for an answer, unlike the toast `TipsUI_UICtrl`. Its texts come
/// translated. `call` runs once the box has closed by its yes button,
/// or by a tap on the background.
///
///     Tips_UICtrl::Open().Init(LanMgr::GetStr("现金不足"));
class Tips_UICtrl : public UICtrl {
public:
    /// The open box, or else a new one.
    static Tips_UICtrl& Open();

    /// With one button. An empty title leaves the usual one.
    Tips_UICtrl& Init(std::string str, Action call = {}, std::string titleStr = {});
    /// With two buttons.
    Tips_UICtrl& Init(std::string yesTxt, std::string noTxt, std::string str, Action call,
                      std::string titleStr);

    void SetTextLeft();
    /// Off, a tap on the background no longer means yes.
    void SetBgButtonEnable(bool on) { bgBtn->SetEnabled(on); }
    /// The answer yes.
    void M_Close();

    Ref<Button> okBtn;
    Ref<Button> noBtn;

private:
    void OnCreate() override;

    Ref<Button> bgBtn;
    Ref<Text> descText;
    Ref<Text> title;
    Vec3 okBesideNo{0};
    Action onYes;
};

}  // namespace game
