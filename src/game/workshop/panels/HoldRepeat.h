#pragma once

#include "game/data/GameDataMgr.h"
#include "game/framework/widgets/PointerTrigger.h"

namespace game {

/// Lets a button that is held buy again and again: after a second, and then ten times a second.
class HoldRepeat {
public:
    HoldRepeat() = default;
    explicit HoldRepeat(Node& button) : trigger(button.GetOrAdd<PointerTrigger>()) {}

    /// To be asked once a frame. `canBuy` is called only while the button is held.
    template <class Predicate>
    bool IsDue(Predicate canBuy) {
        if (!trigger || !trigger->pointerDown || !canBuy()) {
            timer = GameDataMgr::initTime;
            return false;
        }
        timer -= Time::Delta();
        if (timer > 0) return false;
        timer = GameDataMgr::clickTime;
        return true;
    }

    /// Ends the repeats of the present press.
    void Release() const { trigger->pointerDown = false; }

private:
    Ref<PointerTrigger> trigger;
    Seconds timer = GameDataMgr::initTime;
};

}  // namespace game
