#pragma once

#include "game/framework/windows/UICtrl.h"

namespace game {

class MilepostUI_UICtrl;
struct MilepostConfig;

/// A cell of the milestones window: a claimed milestone with its name and rewards, or the current one,
/// unknown until it is claimed, with its claim button once it has been reached.
class MilepostItemUI : public UICtrl {
public:
    /// `index` is the milestone's position in the table.
    void Init(int index, MilepostUI_UICtrl& window);
    /// The claim button.
    void OnGet();

private:
    void OnCreate() override;

    const MilepostConfig* config = nullptr;
    Ref<Button> getBtn;
    Ref<Node> reachGO;
    Ref<Node> show;
    Ref<Node> unknonwn;
    Ref<MilepostUI_UICtrl> milepostUI;
};

}  // namespace game
