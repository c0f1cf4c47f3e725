#pragma once

#include <array>
#include <map>

#include "engine/audio/AudioSource.h"
#include "game/framework/core/ComponentSingleton.h"

namespace game {

/// The component that owns the music channel and the effect channels, used in turn, whatever the
/// player's switch says; the game plays through `SoundMgr`, which minds the switch.
class SoundManager : public ComponentSingleton<SoundManager> {
public:
    static constexpr int MAX_SOUNDS = 8;

    // Effects. Starting one answers its channel; stopping ignores a channel that does not exist.
    int PlaySound(std::string_view url, bool loop);
    int PlayOneShot(std::string_view url, bool loop);
    void StopSound(int soundid);
    void StopLoopSound(int soundid);
    void StopAllSounds();

    void PlayMusic(std::string_view url, bool loop);
    void StopMusic();

    // Kept in the settings store. A volume outside 0 to 1 is ignored.
    void SetMusicMute(bool mute);
    void SetSoundMute(bool mute);
    void SetMusicVolume(float value);
    void SetSoundVolume(float value);
    bool MusicMuted() const { return music->mute; }
    bool SoundMuted() const { return sounds[0]->mute; }
    float MusicVolume() const { return music->volume; }
    float SoundVolume() const { return sounds[0]->volume; }

    const AudioSource& MusicChannel() const { return *music; }
    const AudioSource& SoundChannel(int soundid) const { return *sounds.at(soundid); }

private:
    void OnCreate() override;
    AudioSource& AddChannel(std::string_view mutedKey, std::string_view volumeKey);
    int LoadNextChannel(std::string_view url, bool loop);

    Ref<AudioSource> music;
    std::array<Ref<AudioSource>, MAX_SOUNDS> sounds;
    int now_soundid = 0;
    /// Where each sound was started, except that a start which cut it short is not recorded.
    std::map<std::string, int, std::less<>> soundDic;
};

}  // namespace game
