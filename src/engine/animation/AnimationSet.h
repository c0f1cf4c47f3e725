#pragma once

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

        /// The value that leaves the node as the template has it.
        Vec3 Neutral() const;
    };

    struct Key {
        Seconds time = 0;
        Ease ease = Ease::Linear;
        Vec3 value{0};
    };

    struct Track {
        std::size_t channel;
        bool stepped;
        std::vector<Key> keys;

        Vec3 At(Seconds time) const;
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
