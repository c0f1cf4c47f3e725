#include "engine/animation/Animator.h"

#include <algorithm>

#include "engine/animation/AnimationSet.h"
#include "engine/animation/AnimatorSystem.h"
#include "engine/animation/Fadeable.h"
#include "engine/scene/RunningList.h"

namespace engine {
namespace {

using Property = AnimationSet::Property;

constexpr Seconds kBeforeStart = -1;  // So that an event at 0 fires.
constexpr Seconds kRounding = 1e-5f;

/// `turn` is the rotation that `value` gives, when it is known.
void Write(const AnimationSet::Channel& channel, Node& node, Vec3 value, const Quat* turn) {
    switch (channel.property) {
        case Property::Move: return node.SetAnchoredPosition3D(channel.rest + value);
        case Property::Turn: return node.SetLocalRotation(turn != nullptr ? *turn : channel.Turned(value));
        case Property::Scale: return node.SetLocalScale(channel.rest * value);
        case Property::Switch: return node.SetActive(value.x != 0);
        case Property::Fade:
            if (Fadeable* fadeable = FindFadeable(node)) fadeable->SetOpacity(channel.rest.x * value.x);
    }
}

}  // namespace

struct Animator::Playback {
    /// The state of one channel.
    struct Binding {
        Ref<Node> node;
        Vec3 shown;
        Vec3 fadeFrom;
        Vec3 wanted;
        const Quat* wantedTurn = nullptr;  ///< The rotation of `wanted`, when a key gives it.
    };

    std::vector<Binding> bindings;
    std::vector<std::size_t> cursors;  ///< One for each track of the clip.
    int clip = AnimationSet::kNone;
    int entries = 0;  ///< Counts changes of state, so that a hook's change is noticed.
    Seconds time = 0;
    Seconds firedUpTo = kBeforeStart;
    Seconds fadeLength = 0;
    Seconds fadeTime = 0;
    bool shown = false;     ///< The state has written its first pose.
    bool settled = false;   ///< It holds its end pose, which is not written again.
    bool undecided = true;  ///< A transition may have become possible.
    /// Every channel that the clip leaves alone shows its neutral value, which stays.
    bool othersAtRest = false;
};

Animator::Animator() : playback(std::make_unique<Playback>()) {}
Animator::~Animator() = default;

void Animator::Play(std::string_view state) {
    CrossFade(state, 0);
}

void Animator::CrossFade(std::string_view state, Seconds fade) {
    const int clip = animations ? animations->FindClip(state) : AnimationSet::kNone;
    if (clip != AnimationSet::kNone && GetNode().IsActive()) Enter(clip, fade);
}

void Animator::SetFloat(std::string_view name, float value) {
    if (GetFloat(name) == value) return;
    parameters.insert_or_assign(std::string(name), value);
    playback->undecided = true;
}

float Animator::GetFloat(std::string_view name) const {
    const auto parameter = parameters.find(name);
    return parameter != parameters.end() ? parameter->second : 0;
}

std::string_view Animator::CurrentState() const {
    if (playback->clip == AnimationSet::kNone) return {};
    return animations->clips[playback->clip].name;
}

std::vector<std::string> Animator::ClipNames() const {
    std::vector<std::string> names;
    if (animations)
        std::ranges::transform(animations->clips, std::back_inserter(names), &AnimationSet::Clip::name);
    return names;
}

Seconds Animator::ClipLength(std::string_view name) const {
    const int clip = animations ? animations->FindClip(name) : AnimationSet::kNone;
    return clip != AnimationSet::kNone ? animations->clips[clip].length : 0;
}

void Animator::ReadChildren(const Element& element) {
    auto extended =
        animations ? std::make_shared<AnimationSet>(*animations) : std::make_shared<AnimationSet>();
    extended->Read(element, GetNode());
    animations = std::move(extended);
}

void Animator::CopyChildren(const Animator& source) {
    animations = source.animations;
    if (!animations) return;
    // Bound now, while the subtree is as the template has it: the game may rename or move parts of it.
    for (const auto& channel : animations->channels) {
        playback->bindings.push_back({GetNode().Find(channel.path), channel.Neutral()});
    }
}

void Animator::OnEnable() {
    RunningList<Animator>::Current().Add(*this);
    if (playback->clip == AnimationSet::kNone) Play(defaultState);
}

void Animator::OnDisable() {
    RunningList<Animator>::Current().Remove(*this);
    if (GetNode().IsActive()) return;  // Merely disabled: it goes on from here.
    playback->clip = AnimationSet::kNone;
    playback->undecided = true;
    ++playback->entries;
}

void Animator::Enter(int clip, Seconds fade) {
    Playback& state = *playback;
    state = {.bindings = std::move(state.bindings),
             .cursors = std::move(state.cursors),
             .clip = clip,
             .entries = state.entries + 1,
             .fadeLength = fade};
    state.cursors.assign(animations->clips[clip].tracks.size(), 0);
    for (std::size_t i = 0; i < state.bindings.size(); ++i) {
        Playback::Binding& binding = state.bindings[i];
        binding.fadeFrom = binding.shown;
        binding.wanted = animations->channels[i].Neutral();
        binding.wantedTurn = nullptr;
    }
}

void Animator::TakeTransition() {
    if (!std::exchange(playback->undecided, false) || !animations) return;
    const int clip = playback->clip;
    const auto holds = [&](const AnimationSet::Condition& condition) {
        return condition.compare(GetFloat(condition.parameter), condition.value);
    };
    for (const AnimationSet::Transition& transition : animations->transitions) {
        const bool leadsOn =
            transition.from.empty() ? transition.to != clip : std::ranges::count(transition.from, clip) > 0;
        if (leadsOn && std::ranges::all_of(transition.conditions, holds))
            return Enter(transition.to, transition.fade);
    }
}

void Animator::Advance(Seconds delta) {
    TakeTransition();
    Playback& state = *playback;
    if (state.clip == AnimationSet::kNone || state.settled || (speed == 0 && state.shown)) return;
    const AnimationSet::Clip& clip = animations->clips[state.clip];

    state.time += delta * speed;
    state.fadeTime += delta;
    const bool loops = clip.loop && clip.length > 0;
    while (loops && state.time >= clip.length) {
        if (!FireEvents(std::exchange(state.firedUpTo, kBeforeStart), clip.length)) return;
        state.time -= clip.length;
    }
    const bool atEnd = !loops && state.time + kRounding >= clip.length;
    if (atEnd) state.time = clip.length;

    const int entry = state.entries;
    ShowPose();
    if (entry != state.entries || !FireEvents(std::exchange(state.firedUpTo, state.time), state.time)) return;
    if (atEnd && clip.next != AnimationSet::kNone) return Enter(clip.next, 0);
    state.settled = (atEnd || clip.holdsStill) && state.fadeTime >= state.fadeLength;
}

void Animator::ShowPose() {
    Playback& state = *playback;
    const bool first = !std::exchange(state.shown, true);
    const float weight = state.fadeTime < state.fadeLength ? state.fadeTime / state.fadeLength : 1;
    const AnimationSet::Clip& clip = animations->clips[state.clip];
    for (std::size_t i = 0; i < clip.tracks.size(); ++i) {
        Playback::Binding& binding = state.bindings[clip.tracks[i].channel];
        binding.wanted = clip.tracks[i].At(state.time, state.cursors[i], binding.wantedTurn);
    }

    // Once the others show their neutral values, only the clip's own channels can change.
    const int entry = state.entries;
    const bool onlyOwn = state.othersAtRest;
    const std::size_t count = onlyOwn ? clip.channels.size() : state.bindings.size();
    std::size_t done = 0;
    for (; done < count && entry == state.entries; ++done) {
        const std::size_t i = onlyOwn ? clip.channels[done] : done;
        const AnimationSet::Channel& channel = animations->channels[i];
        Playback::Binding& binding = state.bindings[i];
        const bool blends = weight < 1 && channel.property != Property::Switch;
        const Vec3 value = blends ? glm::mix(binding.fadeFrom, binding.wanted, weight) : binding.wanted;
        if ((std::exchange(binding.shown, value) != value || first) && binding.node) {
            Write(channel, *binding.node, value, blends ? nullptr : binding.wantedTurn);
        }
    }
    if (entry == state.entries && done == count && weight >= 1) state.othersAtRest = true;
}

bool Animator::FireEvents(Seconds from, Seconds to) {
    const int entry = playback->entries;
    for (const AnimationSet::Event& event : animations->clips[playback->clip].events) {
        if (event.time <= from || event.time > to) continue;
        GetNode().Send([&](Component& receiver) { receiver.OnAnimationEvent(event.name); });
        if (entry != playback->entries || !IsAlive()) return false;
    }
    return true;
}

void AnimatorSystem::Advance(Seconds delta) {
    RunningList<Animator>::Current().ForEach(
        [&](Animator& animator) { animator.Advance(animator.realTime ? Time::RealDelta() : delta); });
}

void AnimatorSystem::ShowFirstPoses() {
    RunningList<Animator>::Current().ForEach([](Animator& animator) {
        if (animator.playback->clip != AnimationSet::kNone && !animator.playback->shown) animator.ShowPose();
    });
}

}  // namespace engine
