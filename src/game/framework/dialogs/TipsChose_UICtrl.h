#pragma once

#include "game/framework/windows/UICtrl.h"

namespace game {

/// The confirmation box. Its texts come translated, and `call` runs in the frame of the confirming tap.
class TipsChose_UICtrl : public UICtrl {
public:
    /// The open box, or else a new one.
    static TipsChose_UICtrl& Open();

    /// An empty title or label leaves the usual one.
    void Init(std::string str, Action call, std::string titleStr = {}, std::string okBtnStr = {});

    /// Confirms.
    void M_Close();
    void Close() override;

    Ref<Button> okBtn;

private:
    void OnCreate() override;

    Action onConfirm;
};

}  // namespace game
