#pragma once

#include "game/framework/windows/UICtrl.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace game {

/// How the display rate changes with a replacement.
enum class ShowRateState { None, Add, Less };

/// What "ReplaceCarUI" asks about.
struct RePlaceCarData {
    int carId = 0;
    ShowRateState replaceState = ShowRateState::None;
    int space = -1;  ///< The slot that the picked car stands on; -1 when none.
    int count = 0;   ///< The change of the display rate, in percent.
};

/// "ReplaceCarUI": confirms a move, swap or replacement in the car show's picker.
class ReplaceCarUI_UICtrl : public UICtrl {
public:
    void Init(const RePlaceCarData& data, Action okCallback);
    /// The question for a change, translated.
    static std::string Question(const RePlaceCarData& data);

private:
    void OnCreate() override;
    void OnOk();

    Action ok;
    Ref<Image> carIcon;
    Ref<Text> desText;
};

}  // namespace game
