#pragma once

#include <boost/describe/class.hpp>

#include "engine/scene/Component.h"

namespace engine {

/// Emits short-lived specks. The operations reach the systems on its descendants too. When its last
/// speck has died, the components beside it get `OnParticlesStopped`.
class ParticleSystem : public Component {
public:
    /// The particle phase of a frame.
    static void AdvanceAll(Seconds /*delta*/) {}

    void Play();
    /// Ends the emission; the specks that are out live on.
    void Stop();
    bool IsPlaying() const;
    /// How far into its `duration` the system is.
    void SetTime(Seconds time);
    void SetStartSize(float min, float max);

    Seconds duration = 1;
    bool loop = false;
    bool emitting = true;
    bool playOnEnable = true;
};

}  // namespace engine
