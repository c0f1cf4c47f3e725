#pragma once

#include "game/workshop/places/BayCtrl.h"

namespace game {

/// The wash bays, whose brushes turn during a job.
class CarWashCtrl : public BayCtrl {
public:
    CarWashCtrl() : BayCtrl(SERVICE_TYPE::WASH) {}

    void PlaySceneAnim(int index) override { TurnBrushes(index, true); }
    void StopSceneAnim(int index) override { TurnBrushes(index, false); }

private:
    void TurnBrushes(int index, bool on) const;
};

}  // namespace game
