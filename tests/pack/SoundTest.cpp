/*
 * Measures sound in two ways: a small recipe mixed in memory, and the game's own packed clips
 * decoded again with libsndfile. PackedSoundTest collects the clips by path from two bundles, and
 * Decode turns one into a list of samples for each channel. The tests then compare peaks, loudness
 * and steps between samples, so that effects end quietly and loops join smoothly. The game's
 * content must be packed before they can run.
 */
#include <sndfile.h>

#include <cmath>

#include "engine/assets/AssetLibrary.h"
#include "engine/assets/Bundle.h"
#include "engine/scene/FieldText.h"
#include "pack/ContentTest.h"
#include "pack/sounds/Mixer.h"
#include "pack/sounds/Synthesiser.h"

namespace pack {
namespace {

using Samples = std::span<const float>;

// These two loop and are much longer than the effects, so one test takes them out of the clips and
// another looks at them closely.
const std::string kMusic[] = {"Sounds/Music01.mp3", "MainScenes/RacingScene/RacingMusic.mp3"};

float Peak(Samples samples) {
    // With a projection, max returns the sample itself and not its size: for 0.2 and -0.5 it gives
    // -0.5, hence the outer abs. The samples must not be empty.
    return std::abs(std::ranges::max(samples, {}, [](float sample) { return std::abs(sample); }));
}

/// A click is a step from one sample to the next that is far above those around it.
float LargestStep(Samples samples) {
    float largest = 0;
    for (std::size_t i = 1; i < samples.size(); ++i)
        largest = std::max(largest, std::abs(samples[i] - samples[i - 1]));
    return largest;
}

TEST(SynthesiserTest, PlaysNotesAtTheirPitchAndTime) {
    // At tempo 120 a step lasts half a second, so each :2 fills one second: A3, a rest, then C#5.
    const Channels mix = Mix(Recipe::Read(engine::Element::Parse(
        R"(<sound tempo="120" length="10"><voice notes="A3:2 -:2 C#5:2" release="0.01"/></sound>)")));
    const auto second = [&](int index) {
        return Samples(mix.front()).subspan(index * kSampleRate, kSampleRate);
    };
    const auto hertz = [](Samples samples) {
        int rises = 0;
        // One rise through zero is one cycle, and the span is one second long, so the count is the
        // pitch in hertz: 220 for A3 and about 554 for C#5.
        for (std::size_t i = 1; i < samples.size(); ++i) rises += samples[i - 1] < 0 && samples[i] >= 0;
        return rises;
    };
    EXPECT_NEAR(hertz(second(0)), 220, 1);
    // Only the second half of the rest is measured, long after the release of 0.01 has faded out.
    EXPECT_LT(Peak(second(1).last(kSampleRate / 2)), 1e-4);
    EXPECT_NEAR(hertz(second(2)), 554, 1);
    EXPECT_NEAR(Loudness(mix), kCommonLoudness, 0.01);
}

/// Measures the game's own sounds, as the audio device will decode them.
class PackedSoundTest : public ContentTest {
protected:
    PackedSoundTest() {
        const auto bundles = std::filesystem::path(FORECOURT_DATA_DIR) / engine::kBundleFolder;
        for (const char* name : {"sounds.assetbundle", "mainscenes/racingscene.assetbundle"}) {
            const auto bundle = engine::Bundle::FromFile(bundles / name);
            // Going on without clips would let the loop over all effects pass with nothing
            // checked.
            if (!bundle) throw std::runtime_error("the content is not packed");
            for (const std::string& asset : bundle->AssetNames()) {
                const auto loaded = bundle->LoadAsset(asset, world->Single<engine::AssetLibrary>());
                // The bundles may hold assets of other kinds, which are passed over. The clip is
                // copied because loaded ends with this turn of the loop.
                if (const auto* clip = dynamic_cast<const engine::AudioClip*>(loaded.get()))
                    clips[clip->path] = *clip;
            }
        }
    }

    // Writes the clip to a file for libsndfile to open, and checks on the way that its decoded
    // length is within 0.2 milliseconds of the stated one.
    Channels Decode(const std::string& path) const {
        // libsndfile wants this zeroed before it opens a file for reading.
        SF_INFO info{};
        SNDFILE* file = sf_open(Write(path, clips.at(path).Bytes()).c_str(), SFM_READ, &info);
        if (file == nullptr) throw std::runtime_error(path + ": " + sf_strerror(nullptr));
        std::vector<float> frames(info.frames * info.channels);
        // The count read may fall short of the count promised; cutting the vector down keeps zeros
        // that were never decoded out of the measurements.
        frames.resize(sf_read_float(file, frames.data(), std::ssize(frames)));
        sf_close(file);

        Channels channels(info.channels);
        // Samples of the channels alternate, so with two channels the even ones go to the first
        // and the odd ones to the second.
        for (std::size_t i = 0; i < frames.size(); ++i) channels[i % channels.size()].push_back(frames[i]);
        // An encoder that adds silence would leave a gap in a loop.
        EXPECT_NEAR(static_cast<double>(channels.front().size()) / info.samplerate, clips.at(path).length,
                    2e-4)
            << path;
        return channels;
    }

    std::map<std::string, engine::AudioClip> clips;
};

TEST_F(PackedSoundTest, EverySoundThatTheGameNamesExists) {
    const std::string names =
        ReadFile(std::filesystem::path(FORECOURT_SOURCE_DIR) / "src/game/framework/sound/Sound.h");
    std::size_t count = 0;
    // Splitting at the quotes gives the code between the strings as well as the strings, and the
    // endings pick out the sound files.
    for (const std::string_view word : engine::SplitFields(names, '"')) {
        if (!word.ends_with(".wav") && !word.ends_with(".ogg") && !word.ends_with(".mp3")) continue;
        EXPECT_TRUE(clips.contains(std::string(word))) << word;
        ++count;
    }
    // Guards against a header in which no sound is found, where the loop would otherwise pass
    // without checking anything.
    EXPECT_GT(count, 0);
}

TEST_F(PackedSoundTest, EffectsAreSoftMatchedAndBeginAndEndInSilence) {
    // The fixture is built anew for each test, so this does not affect the others.
    for (const std::string& music : kMusic) clips.erase(music);
    for (const auto& [path, clip] : clips) {
        SCOPED_TRACE(path);
        const Channels sound = Decode(path);
        const Samples samples = sound.front();
        EXPECT_LT(Peak(samples), 0.75);
        EXPECT_THAT(Loudness(sound),
                    testing::AllOf(testing::Gt(kCommonLoudness - 8), testing::Lt(kCommonLoudness + 1)));
        // The idling sound is a loop and has to carry on at its ends, so the silence asked for
        // below does not apply.
        if (path == "Sounds/Idling01.wav") continue;
        EXPECT_LT(Peak(samples.first(3)), 0.01);
        EXPECT_LT(Peak(samples.last(40)), 0.002);
    }
}

TEST_F(PackedSoundTest, LoopsJoinWithoutAClickOrAGap) {
    constexpr std::size_t kBeside = 32;
    constexpr std::size_t kNear = kSampleRate / 20;
    for (const std::string& path : {kMusic[0], kMusic[1], std::string("Sounds/Idling01.wav")}) {
        SCOPED_TRACE(path);
        const Channels sound = Decode(path);
        EXPECT_THAT(Loudness(sound),
                    testing::AllOf(testing::Gt(kCommonLoudness - 8), testing::Lt(kCommonLoudness - 3)));
        for (const Samples samples : sound) {
            EXPECT_LT(Peak(samples), 0.75);
            // Playing in a loop, the last sample is followed by the first. That step may be at
            // most twice the largest one among the 32 samples on either side, so it does not stand
            // out as a click.
            EXPECT_LE(std::abs(samples.front() - samples.back()),
                      2 * std::max(LargestStep(samples.last(kBeside)), LargestStep(samples.first(kBeside))));
            // The last and first twentieths of a second must reach a twentieth of the overall
            // peak, or the join would be heard as a gap.
            EXPECT_GT(Peak(samples.last(kNear)), Peak(samples) / 20);
            EXPECT_GT(Peak(samples.first(kNear)), Peak(samples) / 20);
        }
    }
    for (const std::string& music : kMusic) EXPECT_GE(clips.at(music).length, 45);
}

}  // namespace
}  // namespace pack
