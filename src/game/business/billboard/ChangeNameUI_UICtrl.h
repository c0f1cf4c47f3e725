#pragma once

#include "game/framework/windows/UICtrl.h"

namespace engine {
class TextField;
}

namespace game {

/// "ChangeNameUI": renames the business. The first rename is free, each later one costs the diamonds
/// of its row of `ChangeBillBoardNameConfig`, and past the table's end those of its last row.
class ChangeNameUI_UICtrl : public UICtrl {
public:
    /// Every opener calls one of these. `action` runs once when the window closes.
    void Init(Action action = {});
    void ComfrimClick();
    void Close() override;

    /// The diamonds that the next rename costs.
    static int Price();

private:
    void OnCreate() override;

    Ref<TextField> intputText;
    Action callAction;
};

}  // namespace game
