/*
 * Plays a one-second clip on a fake audio device, and checks how long the source counts as playing
 * and which voices the device is left with.
 */
#include "engine/audio/AudioSource.h"

#include "support/WorldTest.h"

namespace engine {
namespace {

class AudioSourceTest : public WorldTest {
protected:
    AudioSourceTest() {
        auto oneSecond = std::make_shared<AudioClip>();
        oneSecond->length = 1;
        source->clip = oneSecond;
    }

    Ref<AudioSource> source = Node::Create("Speaker").Add<AudioSource>();
    std::map<AudioDevice::Voice, FakeAudio::Sound>& voices = machine.audio->voices;
};

TEST_F(AudioSourceTest, AClipLastsItsLengthOverItsPitchUnlessItLoops) {
    // At pitch 2 the clip lasts 1 / 2 = 0.5 seconds: still playing at 0.4, over at 0.6.
    source->pitch = 2;
    source->Play();
    Run(0.4f);
    EXPECT_TRUE(source->IsPlaying());
    Run(0.2f);
    EXPECT_FALSE(source->IsPlaying());

    source->loop = true;
    source->Play();
    Run(3);
    EXPECT_TRUE(source->IsPlaying());
}

TEST_F(AudioSourceTest, PlayReplacesTheClipButNotAOneShotAndBothFollowTheSource) {
    source->loop = true;
    source->Play();
    source->PlayOneShot(source->clip);
    source->Play();
    source->mute = true;
    Step();
    // Of three sounds started two remain, since the second `Play` took the place of the first. The
    // map is ordered by voice, so the one-shot comes first and the later loop last.
    ASSERT_EQ(voices.size(), 2u);
    EXPECT_EQ(voices.begin()->second.settings, (AudioDevice::Settings{.volume = 0, .loop = false}));
    EXPECT_EQ(voices.rbegin()->second.settings, (AudioDevice::Settings{.volume = 0, .loop = true}));

    source->GetNode().Destroy();
    Step();
    EXPECT_TRUE(voices.empty());
}

}  // namespace
}  // namespace engine
