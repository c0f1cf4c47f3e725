#pragma once

#include "engine/scene/Component.h"
#include "game/Prelude.h"

namespace game {

/// Measures the frame rate in real time, over windows of half a second.
class show_fps : public Component {
public:
    /// Whether the game runs smoothly enough for a video. False until the first window has ended.
    bool IsGood() const { return fps > kLowestGoodRate; }

private:
    static constexpr float kLowestGoodRate = 20;
    static constexpr Seconds kWindow = 0.5f;

    void OnBegin() override;
    void Tick() override;

    double prev_time = 0;  ///< When the current window began.
    float fps = 0;
    int i_frames = 0;
};

}  // namespace game
