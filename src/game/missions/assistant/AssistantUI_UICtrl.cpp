/*
 * Fills the assistant window from the current step when the window is created, and ends with the
 * window closing whichever button is pressed. OnCreate binds the controls and calls Init, which
 * hides the normal home UI and draws the step. Close is the one place that shows that UI again, so
 * the OK, claim and go-to paths all end there.
 */
#include "game/missions/assistant/AssistantUI_UICtrl.h"

#include <algorithm>

#include "game/data/GameDataMgr.h"
#include "game/data/tables/MissionTables.h"
#include "game/framework/money/BigNumber.h"
#include "game/framework/text/Figures.h"
#include "game/framework/windows/HomeScreen.h"
#include "game/framework/windows/Window.h"
#include "game/missions/records/AssistantData.h"

namespace game {

void AssistantUI_UICtrl::OnCreate() {
    UICtrl::OnCreate();
    Bind(taskNameText, "Content/NameText");
    Bind(taskDesText, "Content/TargetText");
    Bind(rewardText, "Content/Reward/RewardText");
    Bind(rewardIcon, "Content/Reward/Image");
    Bind(progressText, "Content/Progress/Text");
    Bind(progressBar, "Content/Progress/ProgressBar");
    View("BG").GetOrAdd<Button>();
    AddButtonListener("BG", &AssistantUI_UICtrl::OnOk);
    okBtn = AddButtonListener("Content/OkButton", &AssistantUI_UICtrl::OnOk);
    getRewardBtn = AddButtonListener("Content/RewardButton", &AssistantUI_UICtrl::OnGetReward);
    btnJump = AddButtonListener("Content/OnJump", &AssistantUI_UICtrl::OnJump);
    Init();
}

void AssistantUI_UICtrl::Init() {
    AssistantBase::Init();
    // Runs before the test for a step, so that the early Close below, which shows the UI again,
    // undoes a hide that has really happened.
    HomeScreen::HideNomalUI();
    // The strip that opens the window is hidden once every step is claimed.
    if (!config) return Close();

    AssistantData& steps = *GameDataMgr::Instance().assistantData;
    const std::int64_t progress = steps.Progress(config->id);
    taskNameText->text = LanMgr::GetStr(config->Name);
    taskDesText->text = LanMgr::GetStr(config->Des);
    rewardIcon->sprite = GamePool::GetSprite(rewardIconStr);
    rewardText->text = GameUtils::NumToStr(rewardNum);
    progressText->text = Figures::Progress(progress, config->Target);
    // Progress 3 of 4 fills 0.75 of the bar, and 5 of 4 is held at 1. A target of zero or less
    // shows a full bar instead of dividing by it.
    progressBar->fillAmount =
        config->Target > 0
            ? std::clamp(static_cast<float>(progress) / static_cast<float>(config->Target), 0.f, 1.f)
            : 1.f;
    const bool isClaimable = steps.IsTips();
    btnJump->GetNode().SetActive(!isClaimable);
    getRewardBtn->GetNode().SetActive(isClaimable);
}

void AssistantUI_UICtrl::OnOk() {
    Close();
    SoundMgr::PlaySound(Sound::Button);
}

void AssistantUI_UICtrl::OnGetReward() {
    EventMgr::Instance().DispatchEvent(EventName::UPDATE_ASSISTANT_PROGRESS);
    GetReward(View("Content/Reward").Position());
    Close();
}

void AssistantUI_UICtrl::OnJump() {
    // The base is named because OnJump is virtual: a plain call would come back here.
    CloseThen({this, [this] { AssistantBase::OnJump(); }});
}

void AssistantUI_UICtrl::Close() {
    // A second call during the closing would show the home UI again.
    if (IsClosing()) return;
    UICtrl::Close();
    HomeScreen::ShowNomalUI();
}

}  // namespace game
