/*
 * Turns the XML-like children of an animator element into clips, tracks and transitions, and
 * samples the tracks at a given time. `Read` registers clip names first, then `ReadClip` and
 * `ReadTransition` fill in the rest, referring to clips, channels and parameters by index, so
 * entries are appended or replaced in place but not moved. `ReadTrack` works out spans between
 * keys ahead of time, so that `Track::Find` has only to pick a span and blend. Tracks with equal
 * keys share one mutable sample, which `Find` overwrites. Bad input throws
 * `std::invalid_argument`.
 */
#include "engine/animation/AnimationSet.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <map>

#include "engine/animation/Fadeable.h"
#include "engine/scene/FieldText.h"

namespace engine {
namespace {

using Property = AnimationSet::Property;

/// Reads the attributes of one element, which may have only the names given.
class Attributes {
public:
    // `known` is used only here and not kept, since the array behind an initializer list ends with
    // the call.
    Attributes(const Element& element, std::initializer_list<std::string_view> known) : element(element) {
        for (const auto& [name, text] : element.attributes) {
            if (std::ranges::find(known, name) == known.end())
                Fail(fmt::format("unknown attribute \"{}\"", name));
        }
    }

    // An attribute that is absent gives `value` back as it was passed in.
    template <class T = std::string>
    T Get(const std::string& name, T value = {}) const {
        if (element.attributes.contains(name)) ParseField(element.attributes.at(name), value);
        return value;
    }

    [[noreturn]] void Fail(std::string_view problem) const {
        throw std::invalid_argument(fmt::format("{} <{}>: {}", element.origin, element.name, problem));
    }

private:
    // Not owned: the element has to outlive this reader, which is why readers live on the stack of
    // the function that was given the element.
    const Element& element;
};

// Finds the channel for a path and property, or adds one with the node's present state as its
// rest. Tracks keep the index, and an animator's bindings follow the same order, so channels must
// not be reordered or removed.
std::size_t ChannelFor(AnimationSet& set, const Node& holder, const std::string& path, Property property) {
    for (std::size_t i = 0; i < set.channels.size(); ++i) {
        if (set.channels[i].path == path && set.channels[i].property == property) return i;
    }
    const Node& node = holder.At(path);
    // A turn leaves this at zero, as its rest is the rotation stored beside it.
    Vec3 rest(0);
    if (property == Property::Move) rest = node.AnchoredPosition3D();
    if (property == Property::Scale) rest = node.LocalScale();
    if (property == Property::Switch) rest = Vec3(node.IsActiveSelf() ? 1 : 0);
    // Checked before the channel is added, so a node that cannot fade leaves no channel behind.
    if (property == Property::Fade) {
        const Fadeable* fadeable = FindFadeable(node);
        if (fadeable == nullptr) throw std::invalid_argument(node.Path() + " has nothing to fade");
        rest = Vec3(fadeable->Opacity());
    }
    set.channels.push_back({path, property, rest, node.LocalRotation()});
    return set.channels.size() - 1;
}

AnimationSet::Track ReadTrack(AnimationSet& set, const Element& element, const Node& holder) {
    static const std::map<std::string, Property> kProperties{{"move", Property::Move},
                                                             {"turn", Property::Turn},
                                                             {"scale", Property::Scale},
                                                             {"fade", Property::Fade},
                                                             {"switch", Property::Switch}};
    const Attributes attributes(element, {"path", "keys"});
    if (!kProperties.contains(element.name)) attributes.Fail("unknown element");
    const Property property = kProperties.at(element.name);

    AnimationSet::Track track{ChannelFor(set, holder, attributes.Get<std::string>("path", "."), property),
                              property == Property::Switch};
    // Each key reads as "time ease: value", with the ease optional.
    for (const std::string& text : attributes.Get<std::vector<std::string>>("keys")) {
        const auto sides = SplitFields(text, ':');
        if (sides.size() != 2) attributes.Fail(fmt::format("\"{}\" is not \"time: value\"", text));
        const auto timing = SplitFields(sides[0], ' ');

        AnimationSet::Key key{.value = set.channels[track.channel].Neutral()};
        ParseField(timing[0], key.time);
        if (timing.size() > 1) ParseField(timing[1], key.ease);
        if (track.stepped) {
            bool on = false;
            ParseField(sides[1], on);
            key.value = Vec3(on ? 1 : 0);
        } else {
            ParseField(sides[1], key.value);
        }
        // Equal times are allowed and make a jump: the span between them has no length, so no time
        // falls in it and nothing divides by that length.
        if (!track.keys.empty() && key.time < track.keys.back().time) attributes.Fail("keys out of order");
        track.keys.push_back(key);
    }
    if (track.keys.empty()) attributes.Fail("no keys");
    // One more span than keys. Keys at 0, 1 and 3 give spans up to 0, from 0 to 1, from 1 to 3,
    // and from 3 on. The outer two keep their infinite ends and `holds` from the defaults, so
    // infinity never enters the blend.
    track.spans.resize(track.keys.size() + 1);
    track.spans.front().end = track.keys.front().time;
    track.spans.front().before = track.keys.front().value;
    track.spans.back().start = track.keys.back().time;
    track.spans.back().before = track.keys.back().value;
    for (std::size_t to = 1; to < track.keys.size(); ++to) {
        const AnimationSet::Key& before = track.keys[to - 1];
        const AnimationSet::Key& after = track.keys[to];
        // The ease is that of the later key: a key says how it is reached, not how it is left.
        track.spans[to] = {before.time,
                           after.time,
                           after.time - before.time,
                           after.ease,
                           track.stepped || before.value == after.value,
                           before.value,
                           after.value};
    }
    // The rest is copied into the track, so that sampling needs no access to the channel.
    if (property == Property::Turn) {
        track.rest = set.channels[track.channel].restRotation;
        track.atRest = track.rest == kNoRotation;
        for (int axis = 0; axis < 3 && track.axis < 0; ++axis) {
            // Whether the key's other two angles are zero. With keys (0, 0, 0) and (0, 90, 0), x
            // fails on the 90 and y passes, so `axis` becomes 1. Keys that are all zero settle on
            // x.
            const auto about = [&](const AnimationSet::Key& key) {
                return key.value[(axis + 1) % 3] == 0 && key.value[(axis + 2) % 3] == 0;
            };
            if (std::ranges::all_of(track.keys, about)) track.axis = axis;
        }
        for (AnimationSet::Span& span : track.spans)
            span.held = set.channels[track.channel].Turned(span.before);
        track.turning = true;
    }
    return track;
}

// Works for clips further down as well, because `Read` has registered their names by then; the
// index stays valid when the clip is filled in.
int RequireClip(const AnimationSet& set, std::string_view name, const Attributes& user) {
    const int clip = set.FindClip(name);
    if (clip == AnimationSet::kNone) user.Fail(fmt::format("there is no clip \"{}\"", name));
    return clip;
}

void ReadClip(AnimationSet& set, const Element& element, const Node& holder) {
    const Attributes attributes(element, {"name", "length", "loop", "next"});
    AnimationSet::Clip clip{attributes.Get("name"), attributes.Get<float>("length"),
                            attributes.Get<bool>("loop")};
    if (const std::string next = attributes.Get("next"); !next.empty())
        clip.next = RequireClip(set, next, attributes);
    for (const Element& child : element.children) {
        if (child.name == "event") {
            const Attributes event(child, {"at", "name"});
            // An event exactly at the clip's length is accepted, and fires as the clip gets there.
            clip.events.push_back({event.Get<float>("at"), event.Get("name")});
            if (clip.events.back().time > clip.length) event.Fail("lies beyond the clip's end");
        } else {
            AnimationSet::Track track = ReadTrack(set, child, holder);
            // Sharing is sound across nodes and clips because a sample depends only on what
            // `SameAs` compares, and is worked out anew when another time is asked for.
            const auto alike = [&](const AnimationSet::Track& other) { return track.SameAs(other); };
            for (const AnimationSet::Clip& other : set.clips) {
                if (const auto same = std::ranges::find_if(other.tracks, alike); same != other.tracks.end())
                    track.last = same->last;
            }
            if (const auto same = std::ranges::find_if(clip.tracks, alike); same != clip.tracks.end())
                track.last = same->last;
            clip.tracks.push_back(std::move(track));
        }
    }
    // Stable, so events at the same time fire in the order in which they were written.
    std::ranges::stable_sort(clip.events, {}, &AnimationSet::Event::time);
    // Tracks on channels 2, 0 and 2 leave channels 0 and 2. Fewer channels than tracks then shows
    // that two tracks drive the same one, which rules out `plain`.
    for (const AnimationSet::Track& track : clip.tracks) clip.channels.push_back(track.channel);
    std::ranges::sort(clip.channels);
    const auto [end, last] = std::ranges::unique(clip.channels);
    clip.channels.erase(end, last);
    // A switch that holds one value writes it with the first pose, and never again.
    clip.plain = clip.channels.size() == clip.tracks.size() &&
                 std::ranges::none_of(clip.tracks, [&](const AnimationSet::Track& track) {
                     const Property property = set.channels[track.channel].property;
                     return property == Property::Fade || (property == Property::Switch && !track.Holds());
                 });
    clip.holdsStill =
        clip.loop && clip.events.empty() && std::ranges::all_of(clip.tracks, &AnimationSet::Track::Holds);
    // The slot is looked up by name while `clip.name` is still intact: `std::move` is only a cast,
    // and the contents move in the assignment itself. A second clip of the same name replaces the
    // first at the same index.
    set.clips[static_cast<std::size_t>(set.FindClip(clip.name))] = std::move(clip);
}

AnimationSet::Transition ReadTransition(AnimationSet& set, const Element& element) {
    static const std::map<std::string_view, bool (*)(float, float)> kComparisons{
        {"==", [](float a, float b) { return a == b; }}, {"!=", [](float a, float b) { return a != b; }},
        {"<", [](float a, float b) { return a < b; }},   {"<=", [](float a, float b) { return a <= b; }},
        {">", [](float a, float b) { return a > b; }},   {">=", [](float a, float b) { return a >= b; }}};
    const Attributes attributes(element, {"from", "to", "when", "fade"});
    AnimationSet::Transition transition{.to = RequireClip(set, attributes.Get("to"), attributes),
                                        .fade = attributes.Get<float>("fade")};

    // A named string, so that it outlives the pieces split from it; the same goes for `when`.
    const std::string from = attributes.Get("from");
    for (const std::string_view state : SplitFields(from, ' ')) {
        // A "*" adds nothing, and an empty list means any other state. Beside real names it has no
        // effect.
        if (state != "*") transition.from.push_back(RequireClip(set, state, attributes));
    }

    // The added "and" makes every condition four words long: "speed > 2 and armed == 1" becomes
    // eight words, read in two steps of four. A trailing or missing word breaks the pattern and
    // fails.
    const std::string when = attributes.Get("when") + " and";
    const auto words = SplitFields(when, ' ');
    for (std::size_t i = 0; i < words.size(); i += 4) {
        if (i + 3 >= words.size() || !kComparisons.contains(words[i + 1]) || words[i + 3] != "and") {
            attributes.Fail("`when` is not \"name > number and ...\"");
        }
        auto& condition =
            transition.conditions.emplace_back(std::string(words[i]), kComparisons.at(words[i + 1]));
        ParseField(words[i + 2], condition.value);
        const auto known = std::ranges::find(set.parameters, condition.parameter);
        // Taken before the push, which may invalidate `known`. For a new name it equals the old
        // size, which is the index the name is about to get.
        condition.slot = static_cast<std::size_t>(known - set.parameters.begin());
        if (known == set.parameters.end()) set.parameters.push_back(condition.parameter);
    }
    return transition;
}

}  // namespace

// Gives the first match in component order, or null. The node keeps ownership.
Fadeable* FindFadeable(const Node& node) {
    for (const auto& component : node.Components()) {
        if (auto* fadeable = dynamic_cast<Fadeable*>(component.get())) return fadeable;
    }
    return nullptr;
}

// Moves and turns are added to the rest, so they start from 0; scales and fades multiply it, so
// they start from 1. A fade whose rest is 0.5 thus shows 0.5. A switch replaces the rest, so only
// the rest itself is neutral.
Vec3 AnimationSet::Channel::Neutral() const {
    if (property == Property::Switch) return rest;
    return Vec3(property == Property::Scale || property == Property::Fade ? 1 : 0);
}

// The result refers to the shared sample, so use or copy it before a track that shares it is asked
// for another time.
const AnimationSet::Sample& AnimationSet::Track::Find(Seconds time, std::size_t& cursor) const {
    Sample& sample = *last;
    // The first key later than `time`, found from where the last call left it: mostly the same.
    std::size_t to = std::min(cursor, keys.size());
    // At most one of the two loops moves. With keys at 0, 1 and 3, cursor 1 and time 2, the second
    // steps to 2. A key's own time counts as past it, so a switch flips exactly on its key.
    if (!(spans[to].start <= time && time < spans[to].end)) {
        while (to > 0 && keys[to - 1].time > time) --to;
        while (to < keys.size() && keys[to].time <= time) ++to;
    }
    cursor = to;
    sample.time = time;
    // Kept in the sample too, so that `At` can bring another track's cursor up to date when it
    // reuses this result.
    sample.cursor = to;

    const Span& span = spans[to];
    sample.turned = turning;
    if (span.holds) {
        sample.value = span.before;
        sample.turn = span.held;
        return sample;
    }
    const float t = (time - span.start) / span.length;
    // Angles are blended before they become a rotation, so a linear turn from 0 to 360 degrees
    // stands at 180 halfway instead of staying still.
    sample.value = glm::mix(span.before, span.after, detail::Eased(span.ease, t));
    if (sample.turned) {
        const Quat turn = axis >= 0 ? detail::TurnAbout(axis, sample.value[axis]) : FromEuler(sample.value);
        sample.turn = atRest ? turn : rest * turn;
    }
    return sample;
}

// Leaves out the channel, so different nodes can match, and the spans and axis, which follow from
// the keys and rest. The rest matters only for turns, whose sample includes it; for other
// properties it keeps its default and is applied on writing.
bool AnimationSet::Track::SameAs(const Track& other) const {
    const auto sameKey = [](const Key& a, const Key& b) {
        return a.time == b.time && a.ease == b.ease && a.value == b.value;
    };
    return stepped == other.stepped && turning == other.turning && rest == other.rest &&
           std::ranges::equal(keys, other.keys, sameKey);
}

bool AnimationSet::Track::Holds() const {
    return std::ranges::all_of(keys, [&](const Key& key) { return key.value == keys.front().value; });
}

// Can extend a set that already has clips. A throw may leave it partly filled, which
// `Animator::ReadChildren` avoids by reading into a copy.
void AnimationSet::Read(const Element& animator, const Node& holder) {
    // Names first, since a clip or a transition may refer to a later clip.
    for (const Element& child : animator.children) {
        const auto name = child.attributes.find("name");
        // Nameless clips are passed over here and rejected by the second loop.
        if (child.name != "clip" || name == child.attributes.end()) continue;
        if (FindClip(name->second) == kNone) clips.push_back({name->second});
    }
    for (const Element& child : animator.children) {
        if (child.name == "clip" && child.attributes.contains("name")) {
            ReadClip(*this, child, holder);
        } else if (child.name == "transition") {
            transitions.push_back(ReadTransition(*this, child));
        } else {
            throw std::invalid_argument(fmt::format("<{}> is no named clip and no transition", child.name));
        }
    }
}

int AnimationSet::FindClip(std::string_view name) const {
    const auto clip = std::ranges::find(clips, name, &Clip::name);
    return clip != clips.end() ? static_cast<int>(clip - clips.begin()) : kNone;
}

}  // namespace engine
