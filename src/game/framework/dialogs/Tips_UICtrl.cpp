/*
 * Fills one window for two kinds of question: an Init with a lone OK button, and one with yes and
 * no side by side. OK and the background both end in M_Close, which passes the stored action on,
 * while the no button only closes.
 */
#include "game/framework/dialogs/Tips_UICtrl.h"

#include "game/framework/core/GameUtility.h"
#include "game/framework/windows/Window.h"

namespace game {

namespace {

const Vec3 kOkAlone{0, -198, 0};

}  // namespace

Tips_UICtrl& Tips_UICtrl::Open() {
    return UIMgr::Instance().Open<Tips_UICtrl>("TipsUI");
}

void Tips_UICtrl::OnCreate() {
    UICtrl::OnCreate();
    Bind(descText, "Content/DescText");
    Bind(title, "Content/bg/Text");
    // The background needs a Button before a listener can be added to it on the next line.
    View("BG").GetOrAdd<Button>();
    bgBtn = AddButtonListener("BG", &Tips_UICtrl::M_Close);
    okBtn = AddButtonListener("Content/Button", &Tips_UICtrl::M_Close);
    noBtn = AddButtonListener("Content/noBtn", &Tips_UICtrl::Close);
    // Taken before an Init can move the button to kOkAlone; the two-button Init puts it back here.
    okBesideNo = okBtn->GetNode().LocalPosition();
    SoundMgr::PlaySound(Sound::Button);
}

Tips_UICtrl& Tips_UICtrl::Init(std::string str, Action call, std::string titleStr) {
    descText->text = std::move(str);
    if (!titleStr.empty()) title->text = std::move(titleStr);
    onYes = std::move(call);
    okBtn->GetNode().SetLocalPosition(kOkAlone);
    noBtn->GetNode().SetActive(false);
    return *this;
}

Tips_UICtrl& Tips_UICtrl::Init(std::string yesTxt, std::string noTxt, std::string str, Action call,
                               std::string titleStr) {
    descText->text = std::move(str);
    // Set even when empty, unlike in the one-button Init, so an empty title blanks the heading.
    title->text = std::move(titleStr);
    onYes = std::move(call);
    okBtn->GetNode().SetLocalPosition(okBesideNo);
    noBtn->GetNode().SetActive(true);
    SetText("Content/Button/Text", std::move(yesTxt));
    SetText("Content/noBtn/Text", std::move(noTxt));
    return *this;
}

void Tips_UICtrl::SetTextLeft() {
    GameUtility::SetTextLeft(*descText);
}

void Tips_UICtrl::M_Close() {
    CloseThen(onYes);
    SoundMgr::PlaySound(Sound::Button);
}

}  // namespace game
