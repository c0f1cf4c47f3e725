/*
 * Turns a recipe into finished channels. The notes of all voices are summed dry into the channels
 * and also into one shared track, from which the room's echoes are made for each ear. Mix closes
 * the loop or fades the end before it sets the loudness, so that peak and power are measured on
 * the samples that are returned.
 */
#include "pack/sounds/Mixer.h"

#include <cmath>
#include <map>
#include <numbers>

#include "pack/sounds/Synthesiser.h"

namespace pack {
namespace {

using Samples = std::vector<float>;

/// Seconds after a loop's end in which its last notes and the room die away.
constexpr double kLoopTail = 4;
/// The share of a single sound over which it fades out.
constexpr double kFadeShare = 0.2;

std::size_t SampleCount(double seconds) {
    return static_cast<std::size_t>(std::lround(seconds * kSampleRate));
}

// For amplitudes, not powers: -20 decibels give 0.1.
double Factor(double decibels) {
    return std::pow(10, decibels / 20);
}

// Whatever would run past the end of `track` is dropped; the track never grows.
void AddAt(Samples& track, std::size_t start, const Samples& samples, float gain) {
    for (std::size_t i = 0; i < samples.size() && start + i < track.size(); ++i)
        track[start + i] += samples[i] * gain;
}

void RemoveBelow(double hertz, Samples& samples) {
    // `low` follows the slow part of the signal, moving this share of the way at each sample, and
    // is then subtracted. For 20 hertz the share is about 0.0028.
    const double pull = 1 - std::exp(-2 * std::numbers::pi * hertz / kSampleRate);
    double low = 0;
    for (float& sample : samples) {
        low += pull * (sample - low);
        sample -= static_cast<float>(low);
    }
}

/// A small warm room: damped echoes side by side, then smeared. `spread` tells the ears apart.
Samples Room(const Samples& input, std::size_t spread) {
    // Delays in samples: 1123 is about 25 milliseconds.
    constexpr std::size_t kEchoes[] = {1123, 1201, 1289, 1367, 1433, 1511, 1571, 1627};
    constexpr std::size_t kSmears[] = {563, 443, 347, 223};
    constexpr float kFeedback = 0.78f;
    constexpr float kDamping = 0.4f;
    constexpr float kSmear = 0.5f;

    Samples output(input.size());
    for (const std::size_t delay : kEchoes) {
        Samples line(delay + spread);
        float dull = 0;
        for (std::size_t i = 0; i < input.size(); ++i) {
            // The line is a ring buffer, so the slot holds what was stored one full delay ago. It
            // must be read before it is overwritten.
            float& slot = line[i % line.size()];
            output[i] += slot / std::size(kEchoes);
            // Each trip round the line mixes in 0.4 of the previous value, which dulls the echo.
            // The feedback below 1 makes it die away.
            dull = std::lerp(slot, dull, kDamping);
            slot = input[i] + dull * kFeedback;
        }
    }
    for (const std::size_t delay : kSmears) {
        Samples line(delay + spread);
        for (std::size_t i = 0; i < output.size(); ++i) {
            float& slot = line[i % line.size()];
            const float fed = output[i] + slot * kSmear;
            // An all-pass step: it spreads the echoes in time but leaves the balance of
            // frequencies as it is.
            output[i] = slot - fed * kSmear;
            slot = fed;
        }
    }
    return output;
}

Channels PlayVoices(const Recipe& recipe, std::size_t count) {
    Channels channels(recipe.stereo ? 2 : 1, Samples(count));
    Samples toRoom(count);
    for (const Voice& voice : recipe.voices) {
        // PlayNote's result depends on the voice and on the note's frequency and length alone, so
        // repeated notes are synthesised once. Start and strength are applied afterwards.
        std::map<std::pair<double, double>, Samples> known;
        for (const Note& note : voice.played) {
            Samples& samples = known[{note.frequency, note.length}];
            if (samples.empty()) samples = PlayNote(voice, note);
            const std::size_t start = SampleCount(note.start);
            const float gain = voice.gain * note.strength;
            AddAt(toRoom, start, samples, gain * voice.reverb);
            // A pan of 0 gives both ears the full gain, 0.5 gives them 0.5 and 1.5, and -1 leaves
            // the second ear silent. With one channel the pan has no effect.
            AddAt(channels.front(), start, samples, gain * (recipe.stereo ? 1 - voice.pan : 1));
            if (recipe.stereo) AddAt(channels.back(), start, samples, gain * (1 + voice.pan));
        }
    }
    constexpr std::size_t kEarSpread = 29;
    constexpr double kLowestHertz = 20;
    for (std::size_t ear = 0; ear < channels.size(); ++ear) {
        AddAt(channels[ear], 0, Room(toRoom, ear * kEarSpread), 1);
        RemoveBelow(kLowestHertz, channels[ear]);
    }
    return channels;
}

/// What still rings at the end of a round sounds on into the next.
void CloseLoop(Samples& samples, std::size_t length) {
    // The remainder also handles a tail longer than the loop: with a length of 3, sample 7 lands
    // on sample 1.
    for (std::size_t i = length; i < samples.size(); ++i) samples[i % length] += samples[i];
    samples.resize(length);
}

// Works backwards from the last sample, which becomes 0. Of 10 samples the last two change: the
// ninth is halved and the tenth silenced.
void FadeOut(Samples& samples) {
    const auto count = static_cast<std::size_t>(static_cast<double>(samples.size()) * kFadeShare);
    for (std::size_t i = 0; i < count; ++i) {
        const double progress = static_cast<double>(i) / static_cast<double>(count);
        samples[samples.size() - 1 - i] *=
            static_cast<float>(0.5 - 0.5 * std::cos(std::numbers::pi * progress));
    }
}

void SetLoudness(Channels& channels, double decibels) {
    float peak = 0;
    for (const Samples& samples : channels) {
        for (const float sample : samples) peak = std::max(peak, std::abs(sample));
    }
    // The smaller gain wins. A sound at -30 decibels with a target of -20 asks for 10 more, but a
    // peak of 0.5 leaves room for only about 3.
    const double gain = std::min(Factor(decibels - Loudness(channels)), Factor(kPeakLimit) / peak);
    // With nothing but zeros both gains are infinite.
    if (!std::isfinite(gain)) throw std::invalid_argument("the sound is silent");
    for (Samples& samples : channels) {
        for (float& sample : samples) sample *= static_cast<float>(gain);
    }
}

}  // namespace

double Loudness(const Channels& channels) {
    constexpr double kBassHertz = 120;
    const std::size_t window = SampleCount(0.2);

    double loudest = 0;
    // A copy, since taking out the bass must not change the caller's samples. The channels are
    // measured one by one and the loudest window of them counts.
    for (Samples samples : channels) {
        RemoveBelow(kBassHertz, samples);
        double energy = 0;
        for (std::size_t i = 0; i < samples.size(); ++i) {
            energy += samples[i] * samples[i];
            // Keeps a running sum over the last 8820 samples. A sound shorter than that is still
            // divided by the whole window, so a brief click counts as quieter.
            if (i >= window) energy -= samples[i - window] * samples[i - window];
            loudest = std::max(loudest, energy);
        }
    }
    return 10 * std::log10(loudest / static_cast<double>(window));
}

Channels Mix(const Recipe& recipe) {
    // At least one sample, because CloseLoop takes remainders by this length.
    const std::size_t length = std::max<std::size_t>(SampleCount(recipe.Seconds(recipe.length)), 1);
    Channels channels = PlayVoices(recipe, length + (recipe.loop ? SampleCount(kLoopTail) : 0));
    for (Samples& samples : channels) {
        if (recipe.loop) {
            CloseLoop(samples, length);
        } else {
            FadeOut(samples);
        }
    }
    SetLoudness(channels, kCommonLoudness + recipe.level);
    return channels;
}

}  // namespace pack
