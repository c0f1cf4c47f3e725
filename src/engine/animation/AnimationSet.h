#pragma once

#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "engine/math/Ease.h"
#include "engine/scene/Element.h"
#include "engine/scene/Node.h"

namespace engine {

/// The clips and transitions of one `<Animator>`, shared by all its copies.
struct AnimationSet {
    static constexpr int kNone = -1;
    enum class Property { Move, Turn, Scale, Fade, Switch };

    /// One property of one node that some clip drives. Every value is a `Vec3`; a number is its x.
    struct Channel {
        std::string path;
        Property property;
        Vec3 rest;  ///< As the template has it.
        Quat restRotation = kNoRotation;

        /// The rotation that `value` turns the node to; only for a turn.
        Quat Turned(Vec3 value) const {
            return restRotation == kNoRotation ? FromEuler(value) : restRotation * FromEuler(value);
        }

        /// The value that leaves the node as the template has it.
        Vec3 Neutral() const;
    };

    struct Key {
        Seconds time = 0;
        Ease ease = Ease::Linear;
        Vec3 value{0};
    };

    /// A track's value at one time, and for a turn the rotation that it gives with the rest's.
    struct Sample {
        Seconds time = std::numeric_limits<Seconds>::quiet_NaN();
        Vec3 value{0};
        Quat turn = kNoRotation;
        bool turned = false;  ///< `turn` holds the rotation; only for a turn.
        std::size_t cursor = 0;
    };

    /// What a track does from one key to the next, worked out when it is read: from `start` to just
    /// before `end`.
    struct Span {
        Seconds start = -std::numeric_limits<Seconds>::infinity();  ///< The time of the key before.
        Seconds end = std::numeric_limits<Seconds>::infinity();     ///< The time of the key after.
        Seconds length = 0;                                         ///< From one to the other.
        Ease ease = Ease::Linear;
        /// It shows the value of the key before all along: before the first key and after the last, a
        /// switch, or two keys with the same value.
        bool holds = true;
        Vec3 before{0};  ///< The value of the key before, or of the first key before it.
        Vec3 after{0};
        /// For a turn, the rotation of `before` with the rest's, so that a pose that holds converts no
        /// angles.
        Quat held = kNoRotation;
    };

    struct Track {
        std::size_t channel;
        bool stepped;
        std::vector<Key> keys;
        /// `spans[to]` leads to `keys[to]`, and `spans[keys.size()]` lies beyond the last.
        std::vector<Span> spans;
        bool turning = false;     ///< It is a turn.
        Quat rest = kNoRotation;  ///< For a turn, its channel's rest rotation.
        bool atRest = true;       ///< `rest` turns nothing.
        /// For a turn whose keys all turn about the same one axis, that axis (0 for x, 1 for y, 2 for z),
        /// so that a pose between keys takes one sine and cosine; otherwise -1.
        int axis = -1;
        /// The last sample taken, shared by the tracks of the set with the same keys and rest: the
        /// figures that play a clip together, and the wheels that turn alike, work each pose out once.
        std::shared_ptr<Sample> last = std::make_shared<Sample>();

        /// The value at `time`. `cursor` is the key after the last one reached, kept between calls so
        /// that playing on costs no search; it starts at 0. In line: every joint and wheel that plays asks
        /// for it in every frame, mostly between the same two keys as before.
        const Sample& At(Seconds time, std::size_t& cursor) const;
        /// `At` after a search for the span, or for a value that is not worked out in line.
        const Sample& Find(Seconds time, std::size_t& cursor) const;
        /// Every key has the same value.
        bool Holds() const;
        /// Gives the same values as `other` at every time.
        bool SameAs(const Track& other) const;
    };

    struct Event {
        Seconds time;
        std::string name;
    };

    struct Clip {
        std::string name;
        Seconds length = 0;
        bool loop = false;
        int next = kNone;
        std::vector<Track> tracks;
        std::vector<Event> events;  ///< By time.
        /// Those that the tracks drive, in order.
        std::vector<std::size_t> channels;
        /// It shows one pose for ever: a loop whose tracks hold still and which tells no events.
        bool holdsStill = false;
        /// Its tracks only move, turn and scale, each its own channel, or switch a part one way for good:
        /// once it has shown its first pose, writing them calls nothing back, and their order does not
        /// matter.
        bool plain = false;
    };

    struct Condition {
        std::string parameter;
        bool (*compare)(float, float);
        float value;
        std::size_t slot = 0;  ///< Of `parameter` in `parameters`.
    };

    struct Transition {
        std::vector<int> from;  ///< Empty for any other state.
        int to = kNone;
        std::vector<Condition> conditions;
        Seconds fade = 0;
    };

    /// Adds the children of an `<Animator>` on `holder`. Throws on an unknown name or path.
    void Read(const Element& animator, const Node& holder);
    int FindClip(std::string_view name) const;

    std::vector<Channel> channels;
    std::vector<Clip> clips;
    std::vector<Transition> transitions;
    /// The parameters that the transitions' conditions read, each once.
    std::vector<std::string> parameters;
};

namespace detail {

/// As `Evaluate` gives it. The linear ease is worked out in line, since wheels and sweeps play it all
/// the time; and since the joints of a figure mostly swing in step, from keys at the same times, the
/// last eased progress is kept for the next track that asks for the same.
inline float Eased(Ease ease, float t) {
    if (ease == Ease::Linear) return t <= 0 ? 0 : t >= 1 ? 1 : t;
    static Ease lastEase = Ease::Linear;
    static float lastT = 0, lastEased = 0;
    if (ease != lastEase || t != lastT) {
        lastEase = ease;
        lastT = t;
        lastEased = Evaluate(ease, t);
    }
    return lastEased;
}

/// As `FromEuler` gives it, to the bit, for a turn about one axis only.
inline Quat TurnAbout(int axis, float degrees) {
    if (degrees == 0) return kNoRotation;
    const float angle = glm::radians(degrees) * 0.5f;
    const float cosine = std::cos(angle), sine = std::sin(angle);
    if (axis == 0) return {cosine, sine, 0, 0};
    return axis == 1 ? Quat(cosine, 0, sine, 0) : Quat(cosine, 0, 0, sine);
}

}  // namespace detail

[[gnu::always_inline]] inline const AnimationSet::Sample& AnimationSet::Track::At(Seconds time,
                                                                                  std::size_t& cursor) const {
    Sample& sample = *last;
    if (sample.time == time) {
        cursor = sample.cursor;
        return sample;
    }
    // Mostly between the two keys of the last call, of a turn about one axis from no rest, or a move.
    const Span& span = spans[cursor];
    if (!(span.start <= time && time < span.end) || (!span.holds && turning && (axis < 0 || !atRest)))
        return Find(time, cursor);
    sample.time = time;
    sample.cursor = cursor;
    sample.turned = turning;
    if (span.holds) {
        sample.value = span.before;
        sample.turn = span.held;
        return sample;
    }
    sample.value =
        glm::mix(span.before, span.after, detail::Eased(span.ease, (time - span.start) / span.length));
    if (turning) sample.turn = detail::TurnAbout(axis, sample.value[axis]);
    return sample;
}

}  // namespace engine
