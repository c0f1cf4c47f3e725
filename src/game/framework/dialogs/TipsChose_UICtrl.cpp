/*
 * Asks for a confirmation and runs the stored action on OK alone. OK goes through M_Close and
 * Cancel straight to Close, which also plays the button sound for both.
 */
#include "game/framework/dialogs/TipsChose_UICtrl.h"

#include "game/framework/windows/Window.h"

namespace game {

TipsChose_UICtrl& TipsChose_UICtrl::Open() {
    return UIMgr::Instance().Open<TipsChose_UICtrl>("TipsChooseUI");
}

void TipsChose_UICtrl::OnCreate() {
    UICtrl::OnCreate();
    okBtn = AddButtonListener("Content/OkButton", &TipsChose_UICtrl::M_Close);
    AddButtonListener("Content/CancelButton", &TipsChose_UICtrl::Close);
    SoundMgr::PlaySound(Sound::Button);
}

void TipsChose_UICtrl::Init(std::string str, Action call, std::string titleStr, std::string okBtnStr) {
    SetText("Content/DescText", std::move(str));
    if (!titleStr.empty()) SetText("Content/bg/Text", std::move(titleStr));
    if (!okBtnStr.empty()) SetText("Content/OkButton/Text", std::move(okBtnStr));
    onConfirm = std::move(call);
}

void TipsChose_UICtrl::M_Close() {
    // Drops a second tap on OK while the box is closing, which would otherwise run onConfirm
    // again.
    if (IsClosing()) return;
    Close();
    onConfirm();
}

void TipsChose_UICtrl::Close() {
    UICtrl::Close();
    SoundMgr::PlaySound(Sound::Button);
}

}  // namespace game
