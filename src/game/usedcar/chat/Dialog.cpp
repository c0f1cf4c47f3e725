/*
 * Types one chat line into a bubble and resizes the bubble as the text grows. Init stores the
 * translated line and the two layout flags, then DoText picks the ordinary or the base background
 * and starts a typing tween, whose updates recompute the height. Height changes and finished lines
 * are announced through EventMgr, which is how the surrounding chat knows to scroll.
 */
#include "game/usedcar/chat/Dialog.h"

#include "engine/ui/UiTweens.h"
#include "game/framework/core/EngineExtension.h"
#include "game/framework/windows/Window.h"

namespace game {

// The child nodes are optional, so a prefab may lack some of them; their references then stay
// empty, and the methods below test for that.
void Dialog::OnCreate() {
    UICtrl::OnCreate();
    if (const Ref<Node> bg = GetNode().Find("Dialog_BG")) {
        dialogBG = bg;
        dialogText = bg->Find("Text") ? bg->At("Text").Get<Text>() : Ref<Text>();
        if (const Ref<Node> icon = bg->Find("CarIcon")) carIcon = icon->Get<Image>();
    }
    if (const Ref<Node> base = GetNode().Find("Dialog_BaseBG")) {
        baseDialogBG = base;
        if (base->Find("Text")) baseDialogText = base->At("Text").Get<Text>();
    }
    if (const Ref<Node> role = GetNode().Find("ProfilePicture/RoleImage")) RoleImage = role->Get<Image>();
}

// Rich-text tags don't count towards the time: 100 visible characters take 2 seconds.
float Dialog::RevealTime(std::string_view translated) {
    return static_cast<float>(EngineExtension::ExcludeRichLength(translated)) / kCharactersPerSecond;
}

void Dialog::Init(std::string_view text, Action completion, bool isOverbg, bool isLastIndex) {
    if (!dialogText) return;
    dialogText->text.clear();
    contentStr = LanMgr::GetStr(text);
    // Both flags must be set before DoText, because the tween's callbacks read them to size the
    // base background.
    isPreDialogOverText = isOverbg;
    isLastDialog = isLastIndex;
    DoText(std::move(completion));
}

// Nothing is typed here, so completion runs at once, before the bubble is resized. An icon 100
// high passes 190 on to UpdateRect.
void Dialog::Init(AssetPtr<Sprite> carSprite, Action completion) {
    if (dialogText) dialogText->GetNode().SetActive(false);
    if (!carIcon) return;
    carIcon->GetNode().SetActive(true);
    carIcon->overrideSprite = std::move(carSprite);
    if (completion) completion();
    UpdateRect(carIcon->GetNode().Size().y + 90);
}

void Dialog::SetSprite(std::string_view name) {
    if (name.empty() || !RoleImage) return;
    if (AssetPtr<Sprite> portrait =
            GamePool::GetSprite("SpriteNew/RoleSmall/" + std::string(name) + ".png")) {
        RoleImage->overrideSprite = std::move(portrait);
    }
}

void Dialog::DoText(Action completion) {
    EventMgr::Instance().DispatchEvent(EventName::UPDATE_DIALOG_SCROLL);
    const float reveal = RevealTime(contentStr);
    // A negative time selects the base background, provided the prefab has a text for it; without
    // one the line goes into the ordinary bubble with the time raised to 0.
    if (reveal >= 0 || !baseDialogText) {
        if (baseDialogBG) baseDialogBG->SetActive(false);
        if (dialogBG) dialogBG->SetActive(true);
        typing =
            TweenTyping(*dialogText, contentStr, std::max(reveal, 0.0f))
                .SetEase(Ease::Linear)
                .OnUpdate({this, [this] { UpdateDialogSize(); }})
                .OnComplete({this, [this, completion] {
                                 UpdateDialogSize();
                                 if (completion) completion();
                                 EventMgr::Instance().DispatchEvent(EventName::UPDATEISDIALOGOVERBASE, true);
                                 isPreDialogOverText = isLastDialog = false;
                             }});
        return;
    }
    if (dialogBG) dialogBG->SetActive(false);
    // No null test is needed: OnCreate finds baseDialogText only beneath baseDialogBG, so having
    // the text means having the background.
    baseDialogBG->SetActive(true);
    baseDialogText->text.clear();
    typing =
        TweenTyping(*baseDialogText, contentStr, 0)
            .SetEase(Ease::Linear)
            .OnUpdate({this, [this] { UpdateBaseRect(baseDialogText->PreferredHeight()); }})
            .OnComplete({this, [this, completion] {
                             UpdateBaseRect(baseDialogText->PreferredHeight());
                             EventMgr::Instance().DispatchEvent(EventName::UPDATEISDIALOGOVERBASE, false);
                             // Cleared after the last UpdateBaseRect, which still needs them, and
                             // before completion runs.
                             isPreDialogOverText = isLastDialog = false;
                             if (completion) completion();
                         }});
    EventMgr::Instance().DispatchEvent(EventName::UPDATEISDIALOGOVERBASE, false);
}

void Dialog::UpdateDialogSize() {
    if (dialogText) UpdateRect(dialogText->PreferredHeight());
}

// For a text height of 100 the background becomes 154, and a bubble lower than 162 is set to 142;
// a taller bubble keeps its height and asks for no scroll.
void Dialog::UpdateRect(float h) {
    if (dialogBG) dialogBG->SetSize({dialogBG->Size().x, h + 54});
    Node& self = GetNode();
    if (self.Size().y < h + 62) {
        self.SetSize({self.Size().x, otherImageSpacing + h});
        EventMgr::Instance().DispatchEvent(EventName::UPDATE_DIALOG_SCROLL);
    }
}

// The last line gets 45 extra below it and sends no scroll event: a height of 30 gives 55 + 30 +
// 45 = 130. Other lines get at least 108, so 30 gives 108 and 60 gives 115. With
// isPreDialogOverText set, the height is assigned even if the bubble is already taller.
void Dialog::UpdateBaseRect(float h) {
    Node& self = GetNode();
    if (isLastDialog) {
        self.SetSize({self.Size().x, baseImageSpacing + h + 45});
        return;
    }
    if (isPreDialogOverText || self.Size().y < baseImageSpacing + h) {
        self.SetSize({self.Size().x, std::max(baseImageSpacing + h, 108.0f)});
    }
    EventMgr::Instance().DispatchEvent(EventName::UPDATE_DIALOG_SCROLL);
}

}  // namespace game
