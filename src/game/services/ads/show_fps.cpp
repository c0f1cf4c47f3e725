/*
 * Averages frames over each window: 30 frames in 0.6 seconds give a rate of 50, which stands until
 * the next window ends.
 */
#include "game/services/ads/show_fps.h"

namespace game {

void show_fps::OnBegin() {
    prev_time = Time::RealElapsed();
}

void show_fps::Tick() {
    ++i_frames;
    const double now = Time::RealElapsed();
    if (now < prev_time + kWindow) return;
    fps = static_cast<float>(i_frames / (now - prev_time));
    prev_time = now;
    i_frames = 0;
}

}  // namespace game
