#pragma once

#include "engine/ui/Text.h"
#include "game/framework/windows/UICtrl.h"

namespace game {

/// The toast, which asks nothing, unlike the message box `Tips_UICtrl`: a short message that slides
/// in, stays, and goes back to the pool.
class TipsUI_UICtrl : public UICtrl {
public:
    void ShowTips(std::string text, Seconds hideTime);

private:
    void OnCreate() override;
    Task ShowThenRecycle(Seconds stay);

    Ref<Text> contentText;
    Ref<Animator> anim;
};

}  // namespace game
