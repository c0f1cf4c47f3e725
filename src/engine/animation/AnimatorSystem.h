#pragma once

#include "engine/core/Time.h"

namespace engine {

/// The animators' phases of a frame.
class AnimatorSystem {
public:
    static void Advance(Seconds delta);
    /// Poses the clips that started after `Advance`, so that nothing is drawn once in its rest pose.
    static void ShowFirstPoses();

    struct Sight;
    struct Awake;
    struct Hiding;
};

}  // namespace engine
