/*
 * Keeps the home strip in step with the assistant's record and slides it in and out of view. Init
 * decides whether the strip shows and fills it. It runs at the start, on UPDATE_ASSISTANT and
 * after a claim. After the last two, UPDATE_ASSISTANT_PROGRESS is sent on.
 */
#include "game/missions/assistant/HomeTopAssistant.h"

#include <algorithm>

#include "engine/tween/Tween.h"
#include "game/data/GameDataMgr.h"
#include "game/data/tables/MissionTables.h"
#include "game/framework/text/Figures.h"
#include "game/framework/windows/Window.h"
#include "game/missions/assistant/AssistantUI_UICtrl.h"
#include "game/missions/records/AssistantData.h"

namespace game {

namespace {

constexpr float kContentY = 98;
constexpr float kUpY = 20;
constexpr Seconds kSlide = 0.2f;

AssistantData& Steps() {
    return *GameDataMgr::Instance().assistantData;
}

bool IsSwitchedOn() {
    return GameDataMgr::Instance().playerData->guideData.isAssistant;
}

}  // namespace

void HomeTopAssistant::OnCreate() {
    UICtrl::OnCreate();
    Bind(contentTrans, "Bg");
    Bind(contentText, "Bg/Text");
    Bind(doneBtnImg, "Bg/DoneButton/Image");
    Bind(updownTrans, "UpDownButton");
    Bind(updownImg, "UpDownButton/Image");
    contentY = kContentY;
    upY = kUpY;
    gotoBtn = AddButtonListener("Bg/GotoButton", &HomeTopAssistant::OnGoto);
    doneBtn = AddButtonListener("Bg/DoneButton", &HomeTopAssistant::OnDone);
    openBtn = AddButtonListener("Bg", &HomeTopAssistant::OnOpenAssestant);
    upOrDownBtn = AddButtonListener("UpDownButton", &HomeTopAssistant::OnUpOrDown);
    Listen(EventName::UPDATE_ASSISTANT, &HomeTopAssistant::OnUpdateAssistant);
}

void HomeTopAssistant::OnBegin() {
    Init();
}

void HomeTopAssistant::Init() {
    AssistantBase::Init();
    SetActive(config != nullptr);
    if (!config) return;
    const int stage = GameDataMgr::Instance().playerData->gameStage;
    // A step is offered only on the stages in its Map. Elsewhere the strip, switched on just
    // above, is switched off again and keeps its old text.
    if (std::ranges::find(config->Map, stage) == config->Map.end()) return SetActive(false);

    const std::int64_t progress = Steps().Progress(config->id);
    contentText->text = LanMgr::GetStr(config->Des) + "(" + Figures::Progress(progress, config->Target) + ")";
    SetGetOrDoneBtn(Steps().IsTips());
    // Comes last, so that the switch overrules the showing above.
    if (!IsSwitchedOn()) SetActive(false);
}

void HomeTopAssistant::SetActive(bool isActive) {
    GetNode().SetActive(isActive);
}

void HomeTopAssistant::SetGetOrDoneBtn(bool isDone) {
    gotoBtn->GetNode().SetActive(!isDone);
    doneBtn->GetNode().SetActive(isDone);
    doneBtnImg->sprite = GamePool::GetSprite(rewardIconStr);
}

void HomeTopAssistant::OnUpdateAssistant() {
    // Asks the record, not `config`, which still holds the step that the last Init took.
    if (!Steps().CurrentRow() || !IsSwitchedOn()) return SetActive(false);
    Init();
    EventMgr::Instance().DispatchEvent(EventName::UPDATE_ASSISTANT_PROGRESS);
}

void HomeTopAssistant::SetBtnEnable(bool isEnabled) {
    gotoBtn->interactable = isEnabled;
    doneBtn->interactable = isEnabled;
}

// Starts one slide to the other position. The first press finds isUp true and moves both the strip
// and its button to 0; the next brings them back to 98 and 20. isUp changes at once, so IsUp()
// tells where the strip is heading, not where it is.
void HomeTopAssistant::OnUpOrDown() {
    SetBtnEnable(false);
    // Locked until the slide ends, so that a second press can't start an opposite slide halfway.
    upOrDownBtn->interactable = false;
    const bool wasUp = isUp;
    isUp = !isUp;
    TweenAnchoredY(*contentTrans, wasUp ? 0 : contentY, kSlide);
    const auto finish = [this] {
        SetBtnEnable(true);
        upOrDownBtn->interactable = true;
        // Turns the arrow over by negating its y scale, 1 to -1 and back. This stays right only
        // while it runs once for each slide.
        updownImg->SetLocalScale(updownImg->LocalScale() * Vec3(1, -1, 1));
    };
    TweenAnchoredY(*updownTrans, wasUp ? downY : upY, kSlide).OnComplete({this, finish});
}

void HomeTopAssistant::OnOpenAssestant() {
    UIMgr::Instance().Open<AssistantUI_UICtrl>("AssistantUI");
    SoundMgr::PlaySound(Sound::Button);
}

void HomeTopAssistant::OnDone() {
    GetReward(doneBtnImg->GetNode().Position());
    // After the claim, this takes the step that is now current, or hides the strip if that was the
    // last.
    Init();
    EventMgr::Instance().DispatchEvent(EventName::UPDATE_ASSISTANT_PROGRESS);
}

void HomeTopAssistant::OnGoto() {
    OnJump();
}

}  // namespace game
