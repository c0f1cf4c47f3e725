#pragma once

#include "game/home/levels/LevelPopup.h"

namespace game {

/// Celebrates a level that opens something. Whoever opens it calls `Init`, and again at the next level.
class InfoLevelUp_UICtrl : public LevelPopup {
public:
    void Init() override;
    void Close() override;

private:
    void OnFeatureShown(const LevelFeature& feature) override;
    void EndFirework();

    Ref<Node> firework;
    TaskHandle fireworkEnd;
};

}  // namespace game
