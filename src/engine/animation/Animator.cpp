#include "engine/animation/Animator.h"

#include <algorithm>
#include <array>
#include <optional>

#include "engine/World.h"
#include "engine/animation/AnimationSet.h"
#include "engine/animation/AnimatorSystem.h"
#include "engine/animation/Fadeable.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/WorldGraphic.h"
#include "engine/ui/Canvas.h"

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

/// How far from its node the parts below an animator reach, in its own units: its meshes, boxes and
/// world graphics as they stand now.
float ReachOf(const Node& holder) {
    const Mat4 toHolder = glm::inverse(holder.WorldMatrix());
    float reach = 0;
    const auto add = [&](const Node& part, Vec3 min, Vec3 max) {
        const Mat4 toPart = toHolder * part.WorldMatrix();
        for (int corner = 0; corner < 8; ++corner) {
            const Vec3 point{corner & 1 ? max.x : min.x, corner & 2 ? max.y : min.y,
                             corner & 4 ? max.z : min.z};
            reach = std::max(reach, glm::length(Vec3(toPart * Vec4(point, 1))));
        }
    };
    for (const Ref<MeshRenderer>& renderer : holder.GetAllInChildren<MeshRenderer>(Search::IncludeInactive)) {
        if (!renderer->mesh) continue;
        for (std::size_t chunk = 0; chunk < renderer->mesh->ChunkCount(); ++chunk) {
            const Bounds& bounds = renderer->mesh->ChunkBounds(chunk);
            add(renderer->GetNode(), bounds.min, bounds.max);
        }
    }
    for (const Ref<BoxCollider>& box : holder.GetAllInChildren<BoxCollider>(Search::IncludeInactive)) {
        add(box->GetNode(), box->center - box->size / 2.0f, box->center + box->size / 2.0f);
    }
    for (const Ref<WorldGraphic>& graphic : holder.GetAllInChildren<WorldGraphic>(Search::IncludeInactive)) {
        add(graphic->GetNode(), Vec3(-1), Vec3(1));
    }
    return reach;
}

}  // namespace

/// The main camera's view, as planes that face inwards. An animator whose parts lie wholly outside it is
/// not drawn, and poses only what the game may see: its switches and its own node. Whether one that is
/// not seen has come into view is asked again every few frames, whether one that is seen has left it
/// less often, and both in every frame in which the camera moves.
struct AnimatorSystem::Sight {
    static constexpr int kFramesBetweenLooks = 8;
    /// At one that is seen, which needs looking at only to leave out what it would pose in vain.
    static constexpr int kFramesBetweenLooksWhileSeen = 64;

    /// Takes the main camera's view: at the start of a frame's poses, and again after the frame's moves.
    void Update(bool newFrame) {
        frame += newFrame ? 1 : 0;
        const Ref<Camera> camera = Camera::Main();
        any = static_cast<bool>(camera);
        moved = false;
        if (!any) return;
        // Mostly it stands still, and what its view is worked out from stays as it was.
        const Eye eye{camera->GetNode().Rotation(), camera->GetNode().Position(),
                      Vec3(camera->fieldOfView, camera->nearClip, camera->farClip)};
        if (eye == lastEye) return;
        lastEye = eye;
        const Mat4 view = camera->ProjectionMatrix(kScreenSize.x / kScreenSize.y) * camera->ViewMatrix();
        if (view == lastView) return;
        lastView = view;
        moved = true;
        const Mat4 toClip = glm::transpose(view);
        for (int axis = 0; axis < 3; ++axis) {
            planes[2 * axis] = toClip[3] + toClip[axis];
            planes[2 * axis + 1] = toClip[3] - toClip[axis];
        }
        for (Vec4& plane : planes) plane /= glm::length(Vec3(plane));
    }

    bool Sees(Vec3 center, float radius) const {
        return std::ranges::all_of(
            planes, [&](Vec4 plane) { return glm::dot(Vec3(plane), center) + plane.w >= -radius; });
    }

    /// What the camera's view is worked out from.
    struct Eye {
        Quat rotation;
        Vec3 position;
        Vec3 lens;  ///< Its field of view and its clipping distances.
        bool operator==(const Eye&) const = default;
    };

    std::array<Vec4, 6> planes{};
    std::optional<Eye> lastEye;
    Mat4 lastView{0};
    int frame = 0;
    bool unshown = true;            ///< Some animator may not have shown its state's first pose.
    int firstPosesDue = 0;          ///< At least the animators whose state has yet to show its first pose.
    std::uint64_t activations = 0;  ///< `Node::Activations` when parts last looked for were shown.
    bool any = false;
    bool moved = true;
};

/// The running animators that may have something to do in a frame, in the order in which they started
/// to run, as every walk of the running ones visits them: those that rest leave, and take their place
/// again when they wake. A walk visits those that wake behind it in the same walk, and those that start
/// to run during it in the next one, as a walk of all of them would.
struct AnimatorSystem::Awake {
    struct Entry {
        Animator* animator;  ///< Empty once it has left; its place stays until no walk is on.
        std::uint64_t order;
    };

    void Join(Animator& animator) {
        animator.order = ++lastOrder;
        animator.awake = true;
        entries.push_back({&animator, animator.order});
    }

    void Leave(Animator& animator) {
        if (!std::exchange(animator.awake, false)) return;
        Place(animator.order)->animator = nullptr;
        gaps = true;
    }

    void Wake(Animator& animator) {
        if (std::exchange(animator.awake, true)) return;
        const auto place = Place(animator.order);
        if (place != entries.end() && place->order == animator.order) {
            place->animator = &animator;
            return;
        }
        const auto index = static_cast<std::size_t>(place - entries.begin());
        entries.insert(place, {&animator, animator.order});
        if (walks > 0 && index <= at) ++at;
    }

    template <class F>
    void ForEach(F&& visit) {
        if (walks == 0 && std::exchange(gaps, false))
            std::erase_if(entries, [](const Entry& entry) { return entry.animator == nullptr; });
        ++walks;
        const std::uint64_t last = lastOrder;
        const std::size_t outer = at;
        for (at = 0; at < entries.size() && entries[at].order <= last; ++at) {
            if (Animator* animator = entries[at].animator) visit(*animator);
        }
        at = outer;
        --walks;
    }

    /// During a walk: the one that it visits leaves.
    void RestCurrent() {
        entries[at].animator->awake = false;
        entries[at].animator = nullptr;
        gaps = true;
    }

private:
    std::vector<Entry>::iterator Place(std::uint64_t order) {
        return std::ranges::lower_bound(entries, order, {}, &Entry::order);
    }

    std::vector<Entry> entries;
    std::uint64_t lastOrder = 0;
    std::size_t at = 0;
    int walks = 0;
    bool gaps = false;  ///< Some have left since the places were last closed up.
};

/// The running animators that have parts left unposed while those were inactive, so that each frame can
/// pose the parts that have become active: a few of the running ones, in the order in which they started.
struct AnimatorSystem::Hiding {
    void Add(Animator& animator) {
        if (!std::exchange(animator.hiding, true)) animators.push_back(&animator);
    }

    void Remove(Animator& animator) {
        if (std::exchange(animator.hiding, false)) std::erase(animators, &animator);
    }

    std::vector<Animator*> animators;
};

struct Animator::Playback {
    /// The state of one channel.
    struct Binding {
        Ref<Node> node;
        Vec3 shown;
        Vec3 fadeFrom;
        Vec3 wanted;
        Quat wantedTurn = kNoRotation;  ///< The rotation of `wanted`, when its track gives it.
        bool turned = false;
        /// Posed also while the animator is not drawn: a switch, which the game sees, or the animator's
        /// own node, by which it is seen.
        bool always = false;
        /// Its node was inactive when the clip posed it, and shows an older pose until it is shown.
        bool hidden = false;

        void Take(const AnimationSet::Sample& sample) {
            wanted = sample.value;
            wantedTurn = sample.turn;
            turned = sample.turned;
        }
        const Quat* Turn() const { return turned ? &wantedTurn : nullptr; }
    };

    std::vector<Binding> bindings;
    std::vector<std::size_t> cursors;  ///< One for each track of the clip.
    int clip = AnimationSet::kNone;
    int entries = 0;  ///< Counts changes of state, so that a hook's change is noticed.
    Seconds time = 0;
    Seconds firedUpTo = kBeforeStart;
    Seconds fadeLength = 0;
    Seconds fadeTime = 0;
    Seconds posedTime = 0;  ///< `time` and `fadeTime` at the last pose.
    Seconds posedFadeTime = 0;
    bool shown = false;     ///< The state has written its first pose.
    bool settled = false;   ///< It holds its end pose, which is not written again.
    bool undecided = true;  ///< A transition may have become possible.
    /// Every channel that the clip leaves alone shows its neutral value, which stays.
    bool othersAtRest = false;
    /// `PlaysOn` has held, as it does from then on until the state changes.
    bool playsOn = false;
    /// It plays on, and its clip loops, tells no events and moves: each step moves its time and poses.
    bool loopsOn = false;
    Seconds length = 0;  ///< Of its clip, once it loops on.
    /// Poses were left out while it was not drawn: its parts show what they showed then.
    bool stale = false;
    /// Some binding is `hidden`.
    bool anyHidden = false;
    /// Some track of the clip poses a part that is posed also while the animator is not drawn.
    bool posesUnseen = true;
    float reach = -1;      ///< Of its parts, found when first needed; 0 when it has nothing to draw.
    bool inWorld = false;  ///< Below no canvas.
    int lookedAt = -AnimatorSystem::Sight::kFramesBetweenLooksWhileSeen;  ///< The frame of the last look,
    bool seen = true;                                                     ///< and what it saw.
    /// Counted in `Sight::firstPosesDue` until its state shows its first pose.
    bool firstPoseDue = false;

    /// Of the fade into the clip, from 0 to 1.
    float Weight() const;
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
    if (animations && slotsOf == animations.get()) {
        const std::vector<std::string>& read = animations->parameters;
        if (const auto slot = std::ranges::find(read, name); slot != read.end())
            slots[slot - read.begin()] = value;
    }
    playback->undecided = true;
    Wake();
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
    slotsOf = nullptr;
}

void Animator::CopyChildren(const Animator& source) {
    animations = source.animations;
    slotsOf = nullptr;
    if (!animations) return;
    // Bound now, while the subtree is as the template has it: the game may rename or move parts of it.
    for (const auto& channel : animations->channels) {
        const Ref<Node> node = GetNode().Find(channel.path);
        playback->bindings.push_back(
            {.node = node,
             .shown = channel.Neutral(),
             .always = channel.property == Property::Switch || node.Get() == &GetNode()});
    }
}

void Animator::OnEnable() {
    running = true;
    World::Current().Single<AnimatorSystem::Awake>().Join(*this);
    if (playback->anyHidden) World::Current().Single<AnimatorSystem::Hiding>().Add(*this);
    playback->inWorld = !GetNode().GetInParents<Canvas>();
    if (playback->clip == AnimationSet::kNone) Play(defaultState);
}

void Animator::OnDisable() {
    running = false;
    World::Current().Single<AnimatorSystem::Awake>().Leave(*this);
    World::Current().Single<AnimatorSystem::Hiding>().Remove(*this);
    if (GetNode().IsActive()) return;  // Merely disabled: it goes on from here.
    CatchUp();
    playback->clip = AnimationSet::kNone;  // Which no walk poses.
    playback->loopsOn = false;
    if (std::exchange(playback->firstPoseDue, false))
        --World::Current().Single<AnimatorSystem::Sight>().firstPosesDue;
    playback->undecided = true;
    ++playback->entries;
}

void Animator::Enter(int clip, Seconds fade) {
    CatchUp();  // A fade starts from what a drawn animator would show.
    AnimatorSystem::Sight& sight = World::Current().Single<AnimatorSystem::Sight>();
    sight.unshown = true;
    Playback& state = *playback;
    if (!state.firstPoseDue) ++sight.firstPosesDue;
    state = {.bindings = std::move(state.bindings),
             .cursors = std::move(state.cursors),
             .clip = clip,
             .entries = state.entries + 1,
             .fadeLength = fade,
             .reach = state.reach,
             .inWorld = state.inWorld,
             .lookedAt = state.lookedAt,
             .seen = state.seen,
             .firstPoseDue = true};
    state.cursors.assign(animations->clips[clip].tracks.size(), 0);
    state.posesUnseen = std::ranges::any_of(
        animations->clips[clip].tracks,
        [&](const AnimationSet::Track& track) { return state.bindings[track.channel].always; });
    Wake();
    for (std::size_t i = 0; i < state.bindings.size(); ++i) {
        Playback::Binding& binding = state.bindings[i];
        binding.fadeFrom = binding.shown;
        binding.wanted = animations->channels[i].Neutral();
        binding.turned = false;
        binding.hidden = false;
    }
}

void Animator::TakeTransition() {
    if (!std::exchange(playback->undecided, false) || !animations) return;
    const int clip = playback->clip;
    if (std::exchange(slotsOf, animations.get()) != animations.get()) {
        slots.clear();
        for (const std::string& name : animations->parameters) slots.push_back(GetFloat(name));
    }
    const auto holds = [&](const AnimationSet::Condition& condition) {
        return condition.compare(slots[condition.slot], condition.value);
    };
    for (const AnimationSet::Transition& transition : animations->transitions) {
        const bool leadsOn =
            transition.from.empty() ? transition.to != clip : std::ranges::count(transition.from, clip) > 0;
        if (leadsOn && std::ranges::all_of(transition.conditions, holds))
            return Enter(transition.to, transition.fade);
    }
}

inline float Animator::Playback::Weight() const {
    return posedFadeTime < fadeLength ? posedFadeTime / fadeLength : 1;
}

inline bool Animator::PlaysOn() const {
    const Playback& state = *playback;
    return animations->clips[state.clip].plain && state.othersAtRest && state.Weight() >= 1;
}

inline bool Animator::IsSeen(const AnimatorSystem::Sight& sight) {
    const Playback& state = *playback;
    if (!sight.any || !state.inWorld || !state.shown) return true;
    if (!sight.moved &&
        sight.frame - state.lookedAt < (state.seen ? AnimatorSystem::Sight::kFramesBetweenLooksWhileSeen
                                                   : AnimatorSystem::Sight::kFramesBetweenLooks))
        return state.seen;
    return LookAgain(sight);
}

bool Animator::LookAgain(const AnimatorSystem::Sight& sight) {
    Playback& state = *playback;
    state.lookedAt = sight.frame;
    if (state.reach < 0) state.reach = ReachOf(GetNode());
    if (state.reach == 0) return state.seen = true;
    const Mat4& pose = GetNode().WorldMatrix();
    const auto squared = [&](int axis) { return glm::dot(Vec3(pose[axis]), Vec3(pose[axis])); };
    const float scale = std::sqrt(std::max({squared(0), squared(1), squared(2)}));
    // Twice as far, and a little more, for the parts' own movements and for the frames between looks.
    return state.seen = sight.Sees(Vec3(pose[3]), state.reach * scale * 2 + 1);
}

void Animator::Advance(Seconds delta, const AnimatorSystem::Sight& sight) {
    if (playback->undecided) TakeTransition();
    Playback& state = *playback;
    if (state.clip == AnimationSet::kNone || state.settled || (speed == 0 && state.shown && !state.stale))
        return;
    const AnimationSet::Clip& clip = animations->clips[state.clip];

    state.time += delta * speed;
    state.fadeTime += delta;
    const bool loops = clip.loop && clip.length > 0;
    const bool tells = !clip.events.empty();
    while (loops && state.time >= clip.length) {
        if (tells && !FireEvents(std::exchange(state.firedUpTo, kBeforeStart), clip.length)) return;
        state.time -= clip.length;
    }
    const bool atEnd = !loops && state.time + kRounding >= clip.length;
    if (atEnd) state.time = clip.length;

    const int entry = state.entries;
    state.posedTime = state.time;
    state.posedFadeTime = state.fadeTime;
    if (const bool seen = IsSeen(sight); !state.playsOn && !(state.playsOn = PlaysOn())) {
        ShowPose(seen);
    } else {
        // From now on, a loop that tells nothing steps on its own way.
        state.loopsOn = loops && !tells && !clip.holdsStill;
        state.length = clip.length;
        if (seen || state.posesUnseen) {
            PoseOn(seen);
        } else {
            state.stale = true;  // Not drawn, it has nothing to pose that the game sees.
        }
    }
    if (entry != state.entries) return;
    if (tells && !FireEvents(std::exchange(state.firedUpTo, state.time), state.time)) return;
    if (atEnd && clip.next != AnimationSet::kNone) return Enter(clip.next, 0);
    state.settled = (atEnd || clip.holdsStill) && state.fadeTime >= state.fadeLength;
    if (state.settled) CatchUp();  // Its end pose is drawn whenever it is drawn again.
}

[[gnu::always_inline]] inline void Animator::LoopOn(Seconds delta, const AnimatorSystem::Sight& sight) {
    // As `Advance` for a clip that loops on: it never settles, tells nothing and leaves its state as it is.
    Playback& state = *playback;
    if (speed == 0 && !state.stale) return;
    state.time += delta * speed;
    state.fadeTime += delta;
    while (state.time >= state.length) state.time -= state.length;
    state.posedTime = state.time;
    state.posedFadeTime = state.fadeTime;
    if (const bool seen = IsSeen(sight); seen || state.posesUnseen) {
        PoseOn(seen);
    } else {
        state.stale = true;
    }
}

void Animator::ShowRevealed() {
    Playback& state = *playback;
    state.anyHidden = false;
    if (state.clip == AnimationSet::kNone) return;
    const AnimationSet::Clip& clip = animations->clips[state.clip];
    for (std::size_t i = 0; i < clip.tracks.size(); ++i) {
        const AnimationSet::Track& track = clip.tracks[i];
        Playback::Binding& binding = state.bindings[track.channel];
        if (!binding.hidden) continue;
        if (binding.node && !binding.node->IsActive()) {
            state.anyHidden = true;
            continue;
        }
        binding.hidden = false;
        binding.Take(track.At(state.posedTime, state.cursors[i]));
        if (std::exchange(binding.shown, binding.wanted) != binding.wanted && binding.node)
            Write(animations->channels[track.channel], *binding.node, binding.wanted, binding.Turn());
    }
}

void Animator::CatchUp() {
    if (playback->stale && playback->clip != AnimationSet::kNone) ShowPose(true);
}

[[gnu::always_inline]] inline void Animator::PoseOn(bool seen) {
    Playback& state = *playback;
    state.stale = !seen;
    const AnimationSet& set = *animations;
    const AnimationSet::Clip& clip = set.clips[state.clip];
    // Playing on: each track poses its own channel, and nothing else can have moved. A part that is
    // not active is not drawn, as the other looks of a figure that shows one: it is posed when it
    // shows, before the frame is drawn.
    // What a track gives goes to its node without a copy: `wanted` is taken again before any other
    // pose reads it. Writing a move, turn or scale calls nothing back, so what the loop reads stays
    // where it is.
    const Seconds time = state.posedTime;
    const AnimationSet::Track* const tracks = clip.tracks.data();
    const std::size_t count = clip.tracks.size();
    Playback::Binding* const bindings = state.bindings.data();
    std::size_t* const cursors = state.cursors.data();
    for (std::size_t i = 0; i < count; ++i) {
        const AnimationSet::Track& track = tracks[i];
        Playback::Binding& binding = bindings[track.channel];
        Node* node = binding.node.Get();
        if (!binding.always) {
            if (!seen) continue;
            if (node != nullptr && !node->IsActive()) {
                binding.hidden = state.anyHidden = true;
                if (running) World::Current().Single<AnimatorSystem::Hiding>().Add(*this);
                continue;
            }
        }
        binding.hidden = false;
        const AnimationSet::Sample& sample = track.At(time, cursors[i]);
        if (binding.shown == sample.value) continue;
        binding.shown = sample.value;
        if (node == nullptr) continue;
        if (sample.turned) {
            node->SetLocalRotation(sample.turn);
        } else if (const AnimationSet::Channel& channel = set.channels[track.channel];
                   channel.property == Property::Move) {
            node->SetAnchoredPosition3D(channel.rest + sample.value);
        } else if (channel.property == Property::Scale) {
            node->SetLocalScale(channel.rest * sample.value);
        } else {
            Write(channel, *node, sample.value, nullptr);  // Not after the first pose, which is shown.
        }
    }
}

void Animator::ShowPose(bool seen) {
    if (PlaysOn()) return PoseOn(seen);
    Playback& state = *playback;
    const bool first = !std::exchange(state.shown, true);
    if (first && std::exchange(state.firstPoseDue, false))
        --World::Current().Single<AnimatorSystem::Sight>().firstPosesDue;
    state.stale = !seen;
    const float weight = state.Weight();
    const AnimationSet::Clip& clip = animations->clips[state.clip];
    for (std::size_t i = 0; i < clip.tracks.size(); ++i) {
        Playback::Binding& binding = state.bindings[clip.tracks[i].channel];
        if (seen || binding.always) {
            binding.Take(clip.tracks[i].At(state.posedTime, state.cursors[i]));
        }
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
        if (!seen && !binding.always) continue;
        const bool blends = weight < 1 && channel.property != Property::Switch;
        const Vec3 value = blends ? glm::mix(binding.fadeFrom, binding.wanted, weight) : binding.wanted;
        if ((std::exchange(binding.shown, value) != value || first) && binding.node) {
            Write(channel, *binding.node, value, blends ? nullptr : binding.Turn());
        }
    }
    if (entry == state.entries && seen && done == count && weight >= 1) state.othersAtRest = true;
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

bool Animator::Resting() const {
    // It holds its pose, or plays nothing, and has no transition to look for.
    return !playback->undecided && (playback->settled || playback->clip == AnimationSet::kNone);
}

void Animator::Wake() {
    if (running) World::Current().Single<AnimatorSystem::Awake>().Wake(*this);
}

void AnimatorSystem::Advance(Seconds delta) {
    Sight& sight = World::Current().Single<Sight>();
    sight.Update(true);
    Awake& awake = World::Current().Single<Awake>();
    awake.ForEach([&](Animator& animator) {
        const Animator::Playback& state = *animator.playback;
        const Seconds step = animator.realTime ? Time::RealDelta() : delta;
        if (state.loopsOn && !state.undecided) return animator.LoopOn(step, sight);
        if (animator.Resting()) return awake.RestCurrent();
        animator.Advance(step, sight);
    });
}

void AnimatorSystem::ShowFirstPoses() {
    // Also those that the camera has turned to since they were posed.
    Sight& sight = World::Current().Single<Sight>();
    if (const std::uint64_t activations = Node::Activations();
        std::exchange(sight.activations, activations) != activations) {
        // Each poses only its own parts: those that show again leave, and the others wait.
        std::vector<Animator*>& hiding = World::Current().Single<Hiding>().animators;
        std::ranges::sort(hiding, {}, &Animator::order);
        std::erase_if(hiding, [](Animator* animator) {
            if (animator->playback->anyHidden) animator->ShowRevealed();
            return !animator->playback->anyHidden && std::exchange(animator->hiding, false);
        });
    }
    sight.Update(false);
    // A walk after a change of state poses only those that have not shown it, if there are any.
    if (!(std::exchange(sight.unshown, false) && sight.firstPosesDue > 0) && !sight.moved) return;
    // One that rests has shown its pose as it is drawn.
    World::Current().Single<Awake>().ForEach([&](Animator& animator) {
        const Animator::Playback& state = *animator.playback;
        if (state.clip == AnimationSet::kNone) return;
        if (!state.shown || (state.stale && sight.moved && animator.IsSeen(sight))) animator.ShowPose(true);
    });
}

}  // namespace engine
