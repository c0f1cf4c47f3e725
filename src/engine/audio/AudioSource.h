#pragma once

#include "engine/assets/Asset.h"
#include "engine/scene/Component.h"

namespace engine {

/// One channel of sound. Changes to its fields reach a playing sound by the end of the frame.
class AudioSource : public Component {
public:
    /// `clip` from its start, in place of whatever played.
    void Play();
    /// Over whatever plays, once.
    void PlayOneShot(const AssetPtr<AudioClip>& oneShot);
    void Stop();
    bool IsPlaying() const;

    AssetPtr<AudioClip> clip;
    bool loop = false;
    bool mute = false;
    float volume = 1;
    float pitch = 1;
};

}  // namespace engine
