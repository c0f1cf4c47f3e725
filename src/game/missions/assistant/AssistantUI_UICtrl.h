#pragma once

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/missions/assistant/AssistantBase.h"

namespace game {

/// "AssistantUI": the current assistant step in full, with its reward and progress, and a button to
/// claim it or to go where it is done. The home strip opens it.
class AssistantUI_UICtrl : public AssistantBase {
public:
    void Init() override;
    /// Closes, and goes to the step once the window is gone.
    void OnJump() override;
    void Close() override;

    // Handlers
    void OnOk();
    void OnGetReward();

private:
    void OnCreate() override;

    Ref<Text> taskNameText;
    Ref<Text> taskDesText;
    Ref<Text> rewardText;
    Ref<Image> rewardIcon;
    Ref<Button> okBtn;
    Ref<Button> getRewardBtn;
    Ref<Button> btnJump;
    Ref<Text> progressText;
    Ref<Image> progressBar;
};

}  // namespace game
