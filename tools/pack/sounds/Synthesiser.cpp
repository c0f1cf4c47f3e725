/*
 * Computes a note sample by sample: the partials are summed, sent through the optional filters and
 * shaped by the envelope. Phases and filter states carry over from one sample to the next, so the
 * samples must be made in order. Pitch, cut-offs and envelope follow from the time since the note
 * began.
 */
#include "pack/sounds/Synthesiser.h"

#include <cmath>
#include <numbers>

#include "engine/core/Random.h"

namespace pack {
namespace {

constexpr double kPi = std::numbers::pi;
// Stays below half the sample rate, where the filter's tangent would grow without bound.
constexpr double kHighestFrequency = 16000;

/// Rounds off the jump of a saw, whose overtones would otherwise fold back as harsh noise.
double Saw(double phase, double stride) {
    double value = 2 * phase - 1;
    // Within one sample's stride of the jump the curve is bent so that both sides meet at 0: at
    // phase 0 the value is -1 + 1.
    if (phase < stride) value += std::pow(1 - phase / stride, 2);
    if (phase > 1 - stride) value -= std::pow(1 - (1 - phase) / stride, 2);
    return value;
}

/// `phase` goes from 0 to 1, by `stride` a sample.
double Oscillate(Wave wave, double phase, double stride, engine::RandomSource& chance) {
    switch (wave) {
        case Wave::Sine: return std::sin(2 * kPi * phase);
        case Wave::Triangle: return 4 * std::abs(phase - 0.5) - 1;
        case Wave::Saw: return Saw(phase, stride);
        // Two saws half a period apart cancel each other's slope, leaving -1 in the first half and
        // 1 in the second, with both jumps rounded.
        case Wave::Square: return Saw(phase, stride) - Saw(std::fmod(phase + 0.5, 1), stride);
        case Wave::Noise: return chance.Range(-1.0f, 1.0f);
    }
    return 0;
}

/// A two-pole state-variable filter, which stays stable while its cut-off moves.
class Filter {
public:
    struct Output {
        double low;
        double high;
    };

    Output Pass(double input, double cutOff, double resonance) {
        const double g = std::tan(kPi * std::clamp(cutOff, 10.0, kHighestFrequency) / kSampleRate);
        // Solved for the band and low outputs of this same sample rather than the last one's,
        // which is what keeps the filter stable. A higher resonance means less damping.
        const double high =
            (input - (1 / resonance + g) * bandState - lowState) / (1 + g / resonance + g * g);
        const double band = g * high + bandState;
        const double low = g * band + lowState;
        bandState = band + g * high;
        lowState = low + g * band;
        return {low, high};
    }

private:
    double bandState = 0;
    double lowState = 0;
};

/// From 0 to 1 without a corner. A rise and a fall of one length add up to 1.
double Ramp(double progress) {
    return progress >= 1 ? 1 : 0.5 - 0.5 * std::cos(kPi * std::max(progress, 0.0));
}

double Envelope(const Voice& voice, const Note& note, double time) {
    // After `decay` seconds about 37 percent of the way down to `sustain` is left. Without a decay
    // the note holds its full level and `sustain` is ignored.
    const double body =
        voice.decay > 0 ? voice.sustain + (1 - voice.sustain) * std::exp(-time / voice.decay) : 1;
    // Begins at full level and dips by the share `y`, `x` times a second.
    const double tremolo = 1 - voice.tremolo.y * (0.5 - 0.5 * std::cos(2 * kPi * voice.tremolo.x * time));
    // The release starts at the note's length and multiplies the attack, so a note shorter than
    // its attack still ends smoothly.
    return Ramp(time / voice.attack) * body * tremolo * (1 - Ramp((time - note.length) / voice.release));
}

double Frequency(const Voice& voice, const Note& note, double time) {
    const double glide = voice.glide.keys.empty() ? 1 : voice.glide.Evaluate(static_cast<float>(time));
    // The vibrato's depth `y` is in semitones, its rate `x` in hertz.
    return note.frequency * glide *
           std::exp2(voice.vibrato.y / 12 * std::sin(2 * kPi * voice.vibrato.x * time));
}

}  // namespace

std::vector<float> PlayNote(const Voice& voice, const Note& note) {
    std::vector<float> samples(static_cast<std::size_t>((note.length + voice.release) * kSampleRate));
    std::vector<double> phases(voice.partials.size());
    // Seeded by the length, so the same note has the same noise in every run.
    engine::RandomSource chance(samples.size());
    Filter lowpass;
    Filter highpass;

    for (std::size_t index = 0; index < samples.size(); ++index) {
        const double time = static_cast<double>(index) / kSampleRate;
        const double frequency = Frequency(voice, note, time);
        double value = 0;
        for (std::size_t i = 0; i < phases.size(); ++i) {
            const engine::Vec3 partial = voice.partials[i];
            // Overtones too high for the sample rate are skipped, and come back if the pitch
            // glides down again.
            if (frequency * partial.x > kHighestFrequency) continue;
            const double stride = frequency * partial.x / kSampleRate;
            value +=
                partial.y * std::exp(-partial.z * time) * Oscillate(voice.wave, phases[i], stride, chance);
            // Adding up strides, instead of multiplying time by frequency, keeps the wave unbroken
            // while the pitch moves.
            phases[i] = std::fmod(phases[i] + stride, 1);
        }
        const auto cutOff = [&](const engine::Curve& curve) {
            return curve.Evaluate(static_cast<float>(time));
        };
        // A curve without keys means no filter; with both set, the high-pass takes the low-pass's
        // result.
        if (!voice.lowpass.keys.empty())
            value = lowpass.Pass(value, cutOff(voice.lowpass), voice.resonance).low;
        if (!voice.highpass.keys.empty())
            value = highpass.Pass(value, cutOff(voice.highpass), voice.resonance).high;
        samples[index] = static_cast<float>(value * Envelope(voice, note, time));
    }
    return samples;
}

}  // namespace pack
