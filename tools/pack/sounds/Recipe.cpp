/*
 * Reads a sound element into a Recipe and works out the timed notes of its voices. The sound's own
 * attributes come first, since tempo and length are needed to place and check the notes. Each
 * voice's text is then played through bar by bar, with a running position that carries on from one
 * bar and one round to the next.
 */
#include "pack/sounds/Recipe.h"

#include <fmt/format.h>

#include <cmath>

#include "engine/scene/FieldText.h"
#include "pack/core/SourceError.h"

namespace pack {
namespace {

using engine::Element;
using engine::ParseField;
using engine::SplitFields;

constexpr double kLongestSound = 600;
// In steps. It absorbs rounding, as when three lengths of 0.3333 should fill one step.
constexpr double kSlack = 1e-3;

// Matches attributes by name with the members that T describes to Boost, so a member added to that
// description can be set from XML at once. Absent attributes keep their defaults. Members left out
// of it, such as `played`, are refused as unknown.
template <class T>
T ReadFields(const Element& element, std::string_view expectedName) {
    if (element.name != expectedName)
        throw std::invalid_argument(fmt::format("unknown element <{}>", element.name));
    T record;
    for (const auto& attribute : element.attributes) {
        bool known = false;
        boost::mp11::mp_for_each<boost::describe::describe_members<T, boost::describe::mod_public>>(
            [&](auto field) {
                if (attribute.first != field.name) return;
                ParseField(attribute.second, record.*field.pointer);
                known = true;
            });
        if (!known)
            throw std::invalid_argument(
                fmt::format("<{}> has no attribute {}", element.name, attribute.first));
    }
    return record;
}

/// Takes the number behind `mark` off the end of `word`; 1 when there is none.
float TakeSuffix(std::string_view& word, char mark) {
    float number = 1;
    if (const std::size_t at = word.find(mark); at != std::string_view::npos) {
        ParseField(word.substr(at + 1), number);
        word = word.substr(0, at);
    }
    return number;
}

/// Of "A4", "F#5", "Bb3" or a number of hertz.
double Frequency(std::string_view pitch) {
    // A letter's place in this text is its number of semitones above C: 0 for C, 4 for E, 9 for A.
    constexpr std::string_view kSemitones = "C D EF G A B";
    constexpr int kConcertA = 4 * 12 + 9;

    const std::size_t letter = kSemitones.find(pitch.front());
    if (letter == std::string_view::npos) {
        float hertz = 0;
        ParseField(pitch, hertz);
        return hertz;
    }
    pitch.remove_prefix(1);
    const int accidental = pitch.starts_with('#') ? 1 : pitch.starts_with('b') ? -1 : 0;
    int octave = 0;
    ParseField(pitch.substr(std::abs(accidental)), octave);
    // "Bb3" is semitone 3 * 12 + 11 - 1 = 46, which is 11 below A4 at 57, and so about 233 hertz.
    return 440 * std::exp2((octave * 12 + static_cast<int>(letter) + accidental - kConcertA) / 12.0);
}

/// Adds the notes of one bar that begins `position` steps into the voice, and gives its steps.
double ReadBar(std::string_view bar, double position, Voice& voice, const Recipe& recipe) {
    double steps = 0;
    for (std::string_view word : SplitFields(bar, ' ')) {
        // The strength stands last and must come off first: "A4:2*0.5" leaves "A4:2" for the
        // length. The other way round, "2*0.5" would be read as the length.
        const float strength = TakeSuffix(word, '*');
        const float length = TakeSuffix(word, ':');
        // Steps 1, 3, 5 and so on from the voice's beginning are off the beat. Swing delays only
        // their start and is not counted in `steps`, so the bar keeps its length.
        const bool isOffBeat = std::abs(std::fmod(position + steps, 2) - 1) < kSlack;
        const double start = voice.at + (position + steps + (isOffBeat ? voice.swing : 0)) * voice.step;
        // Counted before the test for a rest, because a rest takes time too.
        steps += length;
        if (word == "-") continue;
        if (start >= recipe.length) throw std::invalid_argument("a note begins after the sound's end");
        // The pitches of a chord such as "A4+E5" share start, length and strength. An "x" has no
        // pitch and is stored with frequency 0.
        for (const std::string_view pitch : SplitFields(word, '+')) {
            voice.played.push_back({recipe.Seconds(start), recipe.Seconds(length * voice.step * voice.gate),
                                    pitch == "x" ? 0 : Frequency(pitch) * std::exp2(voice.transpose / 12),
                                    strength});
        }
    }
    return steps;
}

Voice ReadVoice(const Element& element, const Recipe& recipe) {
    auto voice = ReadFields<Voice>(element, "voice");
    // `at` may be 0, the others may not: the envelope divides by attack and release.
    if (voice.at < 0 || voice.step <= 0 || voice.gate <= 0 || voice.attack <= 0 || voice.release <= 0) {
        throw std::invalid_argument("a voice's times must be above 0");
    }
    // Not reset between bars, so after a bar of three steps the next one begins off the beat.
    double position = 0;
    double barSteps = 0;
    for (int round = 0; round < voice.times; ++round) {
        for (const std::string_view bar : SplitFields(voice.notes, '|')) {
            const double steps = ReadBar(bar, position, voice, recipe);
            // The first bar sets the number of steps that the others must have.
            if (position == 0) barSteps = steps;
            if (std::abs(steps - barSteps) > kSlack) {
                throw std::invalid_argument(
                    fmt::format("the bar \"{}\" has {} steps, not {}", bar, steps, barSteps));
            }
            position += steps;
        }
    }
    if (voice.played.empty()) throw std::invalid_argument("a voice needs notes");
    return voice;
}

}  // namespace

Recipe Recipe::Read(const Element& sound) {
    auto recipe = At(sound.origin, [&] { return ReadFields<Recipe>(sound, "sound"); });
    const double seconds = recipe.Seconds(recipe.length);
    // Written as a negated condition so that a length that is not a number fails too. A tempo of 0
    // ends here as well.
    if (!(seconds > 0 && seconds <= kLongestSound) || sound.children.empty()) {
        throw SourceError(sound.origin, "a sound needs voices and a length of up to ten minutes");
    }
    for (const Element& child : sound.children) {
        recipe.voices.push_back(At(child.origin, [&] { return ReadVoice(child, recipe); }));
    }
    return recipe;
}

}  // namespace pack
