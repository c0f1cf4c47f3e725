#pragma once

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/missions/assistant/AssistantBase.h"

namespace game {

/// The assistant's strip on the home screen, on "Down/AssistantContent": the current step with its
/// progress, a go-to or a claim button, and a button that slides the strip down out of the way. It
/// shows only while the assistant is switched on (`GuideData::isAssistant`) and a step is current.
class HomeTopAssistant : public AssistantBase {
public:
    void Init() override;
    void SetActive(bool isActive);
    void SetGetOrDoneBtn(bool isDone);
    void SetBtnEnable(bool isEnabled);

    // Handlers
    void OnUpdateAssistant();
    void OnUpOrDown();
    void OnOpenAssestant();
    void OnDone();
    void OnGoto();

    bool IsUp() const { return isUp; }

private:
    void OnCreate() override;
    void OnBegin() override;

    Ref<Text> contentText;
    Ref<Button> gotoBtn;
    Ref<Button> doneBtn;
    Ref<Image> doneBtnImg;
    Ref<Button> openBtn;
    Ref<Node> contentTrans;
    Ref<Button> upOrDownBtn;
    Ref<Node> updownTrans;
    Ref<Node> updownImg;
    float contentY = 0;
    float upY = 0;
    float downY = 0;
    bool isUp = true;
};

}  // namespace game
