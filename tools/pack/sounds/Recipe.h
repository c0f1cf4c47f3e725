#pragma once

#include <boost/describe.hpp>
#include <vector>

#include "engine/math/Ease.h"
#include "engine/math/Math.h"
#include "engine/scene/Element.h"

namespace pack {

BOOST_DEFINE_ENUM_CLASS(Wave, Sine, Triangle, Saw, Square, Noise)

struct Note {
    double start = 0;  ///< In seconds, like `length`.
    double length = 0;
    double frequency = 0;
    float strength = 1;
};

/// One instrument and what it plays. docs/sounds.md explains the fields.
struct Voice {
    // The notes
    std::string notes;
    float at = 0;
    float step = 1;
    float gate = 1;
    float swing = 0;
    float transpose = 0;
    int times = 1;

    // The tone
    Wave wave = Wave::Sine;
    std::vector<engine::Vec3> partials{{1, 1, 0}};  ///< Frequency ratio, gain, and fading per second.
    engine::Curve glide;
    engine::Vec2 vibrato{0};
    engine::Vec2 tremolo{0};
    engine::Curve lowpass;
    engine::Curve highpass;
    float resonance = 0.7f;

    // The envelope and the mix
    float attack = 0.004f;
    float decay = 0;
    float sustain = 0;
    float release = 0.05f;
    float gain = 1;
    float pan = 0;
    float reverb = 0;

    std::vector<Note> played;  ///< Worked out from the fields under "The notes".

    BOOST_DESCRIBE_CLASS(Voice, (),
                         (notes, at, step, gate, swing, transpose, times, wave, partials, glide, vibrato,
                          tremolo, lowpass, highpass, resonance, attack, decay, sustain, release, gain, pan,
                          reverb),
                         (), ())
};

/// A sound or a piece of music.
struct Recipe {
    /// From an expanded `<sound>`. Throws, naming file and line, on anything that does not fit.
    static Recipe Read(const engine::Element& sound);

    double Seconds(double beats) const { return beats * 60 / tempo; }

    float tempo = 60;  ///< Beats a minute, so that a beat is a second unless it is set.
    float length = 0;  ///< In beats.
    float level = 0;   ///< Decibels from the common loudness.
    bool loop = false;
    bool stereo = false;
    std::vector<Voice> voices;

    BOOST_DESCRIBE_CLASS(Recipe, (), (tempo, length, level, loop, stereo), (), ())
};

}  // namespace pack
