#pragma once

#include "engine/tween/Tween.h"
#include "game/business/billboard/BillboardUpgrade.h"
#include "game/framework/windows/UICtrl.h"
#include "game/workshop/panels/HoldRepeat.h"

namespace engine {
class Slider;
class Text;
}  // namespace engine

namespace game {

/// "BillBoardUI": the billboard's level and the wait between customer cars that it gives, its price,
/// and the business's name with the way to rename it.
class BillBorad_UICtrl : public UICtrl {
public:
    void Close() override;
    /// Refreshes the whole panel and slides it in.
    void Init();
    /// A tap on the level button, or a repeat while it is held.
    void OnLevelUp1();
    /// Opens the rename window; `action` runs when it closes.
    void ChangeName(Action action = {});

    Ref<Node> levelUpBtn1;

private:
    void OnCreate() override;
    void Tick() override;
    void SetWorker1();
    void SetWorkerBtn1();
    void TimeAverage();
    void ShowName();
    void ShowTop();

    BillboardUpgrade upgrade;
    HoldRepeat hold;
    Tween filling;
    bool can1 = true;
};

}  // namespace game
