/*
 * Keeps only the births of specks and works out the rest from age and seed when `Specks` is asked.
 * `AdvanceAll` steps each playing system once a frame: ended specks go first, then new ones are
 * emitted, then a draining system sees whether it may report its stop. A system goes from idle
 * through emitting to draining and back to idle. Births are dated by `clock`, which a restart
 * leaves alone, while `time` starts over with each round.
 */
#include "engine/particles/ParticleSystem.h"

#include <algorithm>
#include <glm/gtc/constants.hpp>

#include "engine/core/Random.h"
#include "engine/scene/Node.h"
#include "engine/scene/RunningList.h"

namespace engine {
namespace {

// For one system. Births beyond it are dropped, not put off: `Emit` takes them off `owed` all the
// same.
constexpr std::size_t kMostSpecks = 500;
constexpr float kFadeShare = 0.35f;  ///< Of a life, unless a curve says otherwise.
constexpr double kNever = std::numeric_limits<double>::infinity();
/// Far more than the rounding of a clock of years, and far less than a frame: a speck this close to
/// its end is looked at with the exact test.
constexpr double kDeathMargin = 1e-6;

/// Numbers the specks of a world; each one's chance comes from its number.
struct SpeckSerial {
    std::uint64_t last = 0;
};

Vec3 Heading(const ParticleSystem& system, RandomSource& chance) {
    const float around = chance.Range(0.0f, glm::two_pi<float>());
    const Vec2 out(std::cos(around), std::sin(around));
    if (system.radial) {
        const float lift = glm::radians(chance.Range(0.0f, system.spread));
        return {out.x * std::cos(lift), std::sin(lift), out.y * std::cos(lift)};
    }
    // Drawing the cosine evenly, not the angle, spreads the headings evenly over the cone's cap.
    const float along = chance.Range(std::cos(glm::radians(system.spread)), 1.0f);
    return LookRotation(system.direction) * Vec3(out * std::sqrt(std::max(1 - along * along, 0.0f)), along);
}

}  // namespace

void ParticleSystem::Play() {
    for (const Ref<ParticleSystem>& system : GetNode().GetAllInChildren<ParticleSystem>()) {
        // `Start` leaves `births` alone, so specks still out live on through a restart.
        if (system->IsRunning()) system->Start();
    }
}

void ParticleSystem::Stop() {
    for (const Ref<ParticleSystem>& system : GetNode().GetAllInChildren<ParticleSystem>()) {
        // An idle system stays idle, or it would report a stop with nothing played.
        if (system->state == State::Emitting) system->state = State::Draining;
    }
}

void ParticleSystem::SetTime(Seconds value) {
    time = std::max(value, 0.0f);
}

void ParticleSystem::OnEnable() {
    RunningList<ParticleSystem>::Current().Add(*this);
    if (playOnEnable) Start();
}

void ParticleSystem::OnDisable() {
    RunningList<ParticleSystem>::Current().Remove(*this);
    // Straight to idle, past `Drain`: a system that is disabled while playing sends no
    // `OnParticlesStopped`.
    state = State::Idle;
    births.clear();
    firstDeath = kNever;
}

void ParticleSystem::Start() {
    state = State::Emitting;
    time = -delay;
    owed = 0;
    burstIsDue = true;
}

// A frame's step of a system, with what few frames do kept out of line: most frames of most systems
// only move their clocks.
inline void ParticleSystem::Advance(Seconds delta) {
    clock += delta;
    // Ending specks before `Emit` frees their places under `kMostSpecks`. `Drain` comes last
    // because `Emit` may have just ended the emission.
    if (clock + kDeathMargin >= firstDeath) [[unlikely]]
        EndSpecks();
    if (state == State::Emitting) Emit(delta);
    if (state == State::Draining) [[unlikely]]
        Drain();
}

void ParticleSystem::AdvanceAll(Seconds delta) {
    RunningList<ParticleSystem>::Current().ForEach([&](ParticleSystem& system) {
        if (system.IsPlaying()) system.Advance(delta);
    });
}

void ParticleSystem::EndSpecks() {
    std::erase_if(births, [&](const Birth& birth) { return clock - birth.time >= birth.lifetime; });
    firstDeath = kNever;
    for (const Birth& birth : births) firstDeath = std::min(firstDeath, birth.time + birth.lifetime);
}

void ParticleSystem::Drain() {
    if (!births.empty() || WaitsForDescendants()) return;
    // Set before the hooks run, so that one of them may call `Play` without its new state being
    // overwritten.
    state = State::Idle;
    GetNode().Send([](Component& component) { component.OnParticlesStopped(); });
}

inline void ParticleSystem::Emit(Seconds delta) {
    // Only the part of the step after the delay counts: from -0.1 with a delta of 0.3, the rate is
    // owed for 0.2 seconds.
    const Seconds from = std::max(time, 0.0f);
    time += delta;
    if (time < 0) return;
    const bool isBursting = std::exchange(burstIsDue, false);
    if (emitting) {
        if (isBursting && burst > 0) AddSpecks(burst, 0);
        // A one-shot system stops owing at its `duration`; a looping one also owes for what runs
        // into the next round. The fraction carries over: a rate of 30 at 60 frames a second gives
        // one speck every second frame.
        owed += rate * std::max((loop ? time : std::min(time, duration)) - from, 0.0f);
        // Less than a whole speck owed leaves `owed` as it is.
        if (owed >= 1) {
            AddSpecks(static_cast<int>(owed), delta);
            owed -= std::floor(owed);
        }
    }
    if (time < duration) return;
    if (loop) {
        // The burst of the new round comes with the next step. A `duration` of 0 must not reach
        // `fmod`, which would give no number.
        time = duration > 0 ? std::fmod(time, duration) : 0;
        burstIsDue = true;
    } else {
        state = State::Draining;
    }
}

void ParticleSystem::AddSpecks(int count, Seconds over) {
    std::uint64_t& serial = World::Current().Single<SpeckSerial>().last;
    const glm::mat4x3 pose = GetNode().WorldMatrix();
    // Spreads the births over the step, oldest first: 4 specks over 0.1 seconds are 0.075, 0.05,
    // 0.025 and 0 seconds old.
    for (int i = count - 1; i >= 0 && births.size() < kMostSpecks; --i) {
        RandomSource chance(++serial);
        const Seconds life = chance.Range(lifetime.x, lifetime.y);
        const auto seed = static_cast<std::uint64_t>(chance.Range(0, std::numeric_limits<int>::max()));
        // `SpeckOf` divides by the lifetime, so none of 0 may be recorded.
        if (life <= 0) continue;
        births.push_back({clock - over * i / count, life, seed, pose});
        firstDeath = std::min(firstDeath, births.back().time + life);
    }
}

bool ParticleSystem::WaitsForDescendants() const {
    return std::ranges::any_of(GetNode().GetAllInChildren<ParticleSystem>(), [&](const auto& system) {
        // A descendant that loops without end must not hold up the stop; one that loops but is
        // already draining will end, and is waited for.
        return system.Get() != this && system->IsPlaying() &&
               (!system->loop || system->state == State::Draining);
    });
}

std::vector<Speck> ParticleSystem::Specks() const {
    std::vector<Speck> specks;
    for (const Birth& birth : births) specks.push_back(SpeckOf(birth));
    return specks;
}

Speck ParticleSystem::SpeckOf(const Birth& birth) const {
    // The same seed replays the same draws, so a speck keeps its traits from frame to frame. That
    // holds only while the draws below keep their order.
    RandomSource chance(birth.seed);
    const auto draw = [&](Vec2 range) { return glm::mix(range.x, range.y, chance.Range(0.0f, 1.0f)); };
    const glm::mat4x3 pose = follow ? glm::mat4x3(GetNode().WorldMatrix()) : birth.pose;
    // The node's scale along its up axis, which size and gravity share.
    const float unit = glm::length(pose[1]);
    const auto age = static_cast<Seconds>(clock - birth.time);
    const float progress = std::min(age / birth.lifetime, 1.0f);

    Vec3 start;
    for (int axis = 0; axis < 3; ++axis) start[axis] = area[axis] * draw({-0.5f, 0.5f});
    const Vec3 heading = Heading(*this, chance);
    const Vec3 launch = pose * Vec4(heading * draw(speed), 0);
    const Vec3 pull = -kUp * gravity * unit;
    // The closed form of a fall against drag: `coasted` is how far a launch speed of 1 has carried it.
    const bool drags = drag > 0.01f;
    // Without drag these are the plain formulas, which also keeps a tiny drag out of the
    // divisions.
    const float kept = drags ? std::exp(-drag * age) : 1;
    const float coasted = drags ? (1 - kept) / drag : age;
    const float fallen = drags ? (age - coasted) / drag : age * age / 2;

    Speck speck{pose * Vec4(start, 1) + launch * coasted + pull * fallen, launch * kept + pull * coasted};
    speck.size = draw(size) * unit * (sizeOverLife.keys.empty() ? 1 : sizeOverLife.Evaluate(progress));
    const float firstAngle = spin == Vec2(0) ? 0 : draw({0, 360});
    speck.angle = glm::radians(firstAngle + draw(spin) * age);
    if (!colors.empty()) speck.color = colors[chance.Range(0, static_cast<int>(colors.size()))];
    // Full until 65% of the life has passed, then down evenly to nothing: at a progress of 0.825
    // it is half.
    speck.color.a *= opacityOverLife.keys.empty() ? std::min((1 - progress) / kFadeShare, 1.0f)
                                                  : opacityOverLife.Evaluate(progress);
    return speck;
}

}  // namespace engine
