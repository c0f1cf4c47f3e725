#pragma once

#include "game/framework/windows/UICtrl.h"

namespace game {

/// A panel with an explanation. It vanishes at once, and moves no start event or tutorial on.
class UIItemExplain : public UICtrl {
public:
    void Init(std::string text) { SetText("explain_Text", std::move(text)); }
    void OnClose() { GetNode().Destroy(); }

private:
    void OnCreate() override {
        UICtrl::OnCreate();
        AddButtonListener("ok_Button", &UIItemExplain::OnClose);
    }
};

}  // namespace game
