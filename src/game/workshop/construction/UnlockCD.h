#pragma once

#include "engine/core/DateTime.h"
#include "engine/scene/Component.h"
#include "game/data/GameTypes.h"
#include "game/framework/time/SecondBeat.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace game {

/// The bubble over a building site, on the item "UnlockCD", that counts the seconds of `UnlockCdData`
/// down, where `UnlockCD_UICtrl` is the window that only shows them. It opens the place when they run
/// out.
class UnlockCD : public Component {
public:
    /// `sec` is the whole construction's length, `site` what the bubble hangs over.
    void Show(WORK_SPACE space, int sec, Ref<Node> site);

private:
    void OnCreate() override;
    void Tick() override;
    void LateTick() override;
    /// The building goes on while the player is away, and is done by the next beat when that was long.
    void OnFocus(bool hasFocus) override;
    void CountDown(int left);
    void ShowTime(int left);

    WORK_SPACE workSpace = WORK_SPACE::NONE;
    int NeedSec = 0;
    Ref<Node> go;
    Ref<Node> container;
    Ref<Image> imgPrg;
    Ref<Text> tTime;
    SecondBeat beat;
    std::optional<DateTime> leftAt;
};

}  // namespace game
