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
    };

    struct Track {
        std::size_t channel;
        bool stepped;
        std::vector<Key> keys;
        /// `spans[to]` leads to `keys[to]`, and `spans[keys.size()]` lies beyond the last.
        std::vector<Span> spans;
        /// For a turn, each key's rotation with the rest's, so that a pose on a key converts no angles.
        std::vector<Quat> turns;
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
        /// that playing on costs no search.
        const Sample& At(Seconds time, std::size_t& cursor) const;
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
};

}  // namespace engine
