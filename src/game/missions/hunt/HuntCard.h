#pragma once

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/framework/windows/UICtrl.h"
#include "game/missions/hunt/HuntData.h"

namespace game {

/// One card of the treasure hunt. Its back is the button that picks it; its face shows what it hid.
class HuntCard : public UICtrl {
public:
    /// Shows a content on the face.
    void Init(const HuntCardData& data);

    void SetBtnEnable(bool enabled);
    /// Ready for the next pick.
    void Reset() { SetBtnEnable(true); }
    /// Turns face up.
    void DoFlip();
    /// Turns face down.
    void FlipFrontToBack();

    int index = 0;  ///< Its place in the row, 0 to 3.

private:
    void OnCreate() override;
    void OnClick();

    Ref<Image> front;
    Ref<Text> amountText;
    Ref<Text> titleText;
    Ref<Text> descText;
    Ref<Button> backButton;
    Ref<Node> selectFrame;
};

}  // namespace game
