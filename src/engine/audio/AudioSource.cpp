/*
 * Starts sounds on the audio device and keeps a record of each, with a position that it reckons
 * itself. `LateTick` advances the positions, passes on changed settings and drops the records of
 * finished sounds, which is what ends `IsPlaying`.
 */
#include "engine/audio/AudioSource.h"

#include <cmath>

namespace engine {
namespace {

AudioDevice& Device() {
    return *Platform::Current().audio;
}

}  // namespace

void AudioSource::Play() {
    // One-shots play on; any other sound is stopped as its record goes.
    std::erase_if(sounds, [](const Sound& sound) {
        if (!sound.oneShot) Device().Stop(sound.voice);
        return !sound.oneShot;
    });
    Start(clip, false);
}

void AudioSource::PlayOneShot(const AssetPtr<AudioClip>& oneShot) {
    Start(oneShot, true);
}

void AudioSource::Stop() {
    for (const Sound& sound : sounds) Device().Stop(sound.voice);
    sounds.clear();
}

void AudioSource::Start(const AssetPtr<AudioClip>& source, bool oneShot) {
    if (!source || !IsRunning()) return;
    const AudioDevice::Settings settings = SettingsFor(oneShot);
    sounds.push_back({Device().Play(source, settings), settings, source->length, 0, oneShot});
}

AudioDevice::Settings AudioSource::SettingsFor(bool oneShot) const {
    // A muted sound keeps running at volume 0, so its position still advances.
    return {.volume = mute ? 0 : volume, .pitch = pitch, .loop = loop && !oneShot};
}

void AudioSource::LateTick() {
    for (Sound& sound : sounds) {
        sound.position += Time::RealDelta() * sound.settings.pitch;
        // Without a length there is nothing to wrap by, and `fmod` by zero gives no number.
        if (sound.settings.loop && sound.length > 0) sound.position = std::fmod(sound.position, sound.length);

        const AudioDevice::Settings wanted = SettingsFor(sound.oneShot);
        if (wanted != sound.settings) Device().Change(sound.voice, sound.settings = wanted);
    }
    // The device is left to finish them, as it runs a little behind.
    std::erase_if(sounds,
                  [](const Sound& sound) { return !sound.settings.loop && sound.position >= sound.length; });
}

}  // namespace engine
