#pragma once

#include <boost/describe.hpp>
#include <limits>
#include <vector>

#include "engine/assets/Sprite.h"
#include "engine/math/Color.h"
#include "engine/math/Ease.h"
#include "engine/scene/Component.h"

namespace engine {

BOOST_DEFINE_ENUM_CLASS(SpeckShape, Disc, Puff, Glow, Bubble, Ring, Star, Streak, Confetti, Coin)

/// One particle at this moment, in world space.
struct Speck {
    Vec3 position;
    Vec3 velocity;
    float size;
    float angle;  ///< In radians.
    Color color;
};

/// Emits short-lived specks. When the last one has died, also of the systems below it that do not
/// loop, the components beside it get `OnParticlesStopped`. The fields are explained in docs/models.md.
///
/// Only births are recorded. Where a speck is now follows from its age when it is drawn, so a run
/// that draws nothing pays next to nothing, and the world's chance is never touched.
class ParticleSystem : public Component {
public:
    /// The particle phase of a frame.
    static void AdvanceAll(Seconds delta);

    /// From the start. This and `Stop` reach the systems on its descendants too.
    void Play();
    /// Ends the emission; the specks that are out live on.
    void Stop();
    /// True until it has reported that it stopped.
    bool IsPlaying() const { return state != State::Idle; }
    /// How far into its `duration` the system is.
    void SetTime(Seconds value);
    void SetStartSize(float min, float max) { size = {min, max}; }

    std::size_t SpeckCount() const { return births.size(); }
    /// Oldest first.
    std::vector<Speck> Specks() const;

    Seconds duration = 1;
    Seconds delay = 0;
    bool loop = false;
    bool emitting = true;
    bool playOnEnable = true;
    float rate = 0;
    int burst = 0;

    Vec3 area{0};
    Vec3 direction = kUp;
    float spread = 0;
    bool radial = false;
    bool follow = false;
    // Each of these four is a range.
    Vec2 lifetime{1};
    Vec2 speed{0};
    Vec2 size{1};
    Vec2 spin{0};
    float gravity = 0;
    float drag = 0;

    Curve sizeOverLife;
    Curve opacityOverLife;
    std::vector<Color> colors;
    SpeckShape shape = SpeckShape::Disc;
    AssetPtr<Sprite> sprite;
    bool flat = false;

private:
    enum class State { Idle, Emitting, Draining };
    struct Birth {
        double time;
        Seconds lifetime;
        std::uint64_t seed;
        glm::mat4x3 pose;  ///< The node's, then.
    };

    void OnEnable() override;
    void OnDisable() override;
    void Start();
    void Advance(Seconds delta);
    void Emit(Seconds delta);
    /// Takes out the specks that have reached their end.
    void EndSpecks();
    /// Stops once the last speck of this and of the systems below it that wait for theirs has ended.
    void Drain();
    void AddSpecks(int count, Seconds over);
    bool WaitsForDescendants() const;
    Speck SpeckOf(const Birth& birth) const;

    State state = State::Idle;
    Seconds time = 0;  ///< Into this round; negative during the delay.
    double clock = 0;
    float owed = 0;  ///< The part of a speck that the rate has built up.
    bool burstIsDue = false;
    std::vector<Birth> births;
    /// The earliest that any speck of `births` ends, so that frames in which none does pass them by.
    double firstDeath = std::numeric_limits<double>::infinity();

    BOOST_DESCRIBE_CLASS(ParticleSystem, (),
                         (duration, delay, loop, emitting, playOnEnable, rate, burst, area, direction, spread,
                          radial, follow, lifetime, speed, size, spin, gravity, drag, sizeOverLife,
                          opacityOverLife, colors, shape, sprite, flat),
                         (), ())
};

}  // namespace engine
