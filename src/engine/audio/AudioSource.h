#pragma once

#include <boost/describe/class.hpp>
#include <vector>

#include "engine/platform/Platform.h"
#include "engine/scene/Component.h"

namespace engine {

/// One channel of sound. Changes to its fields reach a playing sound in the frame's late step. It plays
/// only while it runs: disabling it stops every sound.
class AudioSource : public Component {
public:
    /// `clip` from its start, in place of the clip that played.
    void Play();
    /// Over whatever plays, once.
    void PlayOneShot(const AssetPtr<AudioClip>& oneShot);
    void Stop();
    bool IsPlaying() const { return !sounds.empty(); }

    AssetPtr<AudioClip> clip;
    bool loop = false;
    bool mute = false;
    float volume = 1;
    float pitch = 1;

private:
    struct Sound {
        AudioDevice::Voice voice = 0;
        AudioDevice::Settings settings;  ///< As the device last heard them.
        Seconds length = 0;
        Seconds position = 0;
        bool oneShot = false;
    };

    void OnDisable() override { Stop(); }
    void LateTick() override;

    void Start(const AssetPtr<AudioClip>& source, bool oneShot);
    AudioDevice::Settings SettingsFor(bool oneShot) const;

    std::vector<Sound> sounds;

    BOOST_DESCRIBE_CLASS(AudioSource, (), (clip, loop, mute, volume, pitch), (), ())
};

}  // namespace engine
