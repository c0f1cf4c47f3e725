/*
 * Plays clips through OpenAL, with one source for a playing voice and one buffer for a clip's
 * path. Play drops the sources that have ended, finds or decodes the clip's buffer, and starts a
 * new source under a fresh voice number, which Change and Stop later look up in the same map. A
 * voice that has ended or never sounded is not found there, so both do nothing for it. Without a
 * context both maps stay empty.
 */
#include "host/audio/OpenAlDevice.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alext.h>

#include <algorithm>

#include "host/Warn.h"
#include "host/audio/Samples.h"

namespace host {

OpenAlDevice::OpenAlDevice() : device(alcOpenDevice(nullptr)) {
    if (device != nullptr) context = alcCreateContext(device, nullptr);
    if (context != nullptr) {
        alcMakeContextCurrent(context);
    } else {
        Warn("there is no sound device: playing silently");
    }
}

OpenAlDevice::~OpenAlDevice() {
    if (context != nullptr) {
        // Sources go before buffers, as OpenAL refuses to delete a buffer that a source still
        // uses. Both need the context to be current.
        for (const auto& [voice, source] : sources) alDeleteSources(1, &source);
        for (const auto& [path, buffer] : buffers) alDeleteBuffers(1, &buffer);
        alcMakeContextCurrent(nullptr);
        alcDestroyContext(context);
    }
    if (device != nullptr) alcCloseDevice(device);
}

OpenAlDevice::Voice OpenAlDevice::Play(const engine::AssetPtr<engine::AudioClip>& clip,
                                       const Settings& settings) {
    // The number is used up even if nothing can play, so a silent voice does not share its number
    // with the next sound.
    const Voice voice = ++lastVoice;
    if (context == nullptr) return voice;

    ReleaseEndedVoices();
    const Name buffer = BufferOf(*clip);
    Name source = 0;
    if (buffer != 0) alGenSources(1, &source);
    if (source == 0) return voice;

    sources[voice] = source;
    alSourcei(source, AL_BUFFER, static_cast<ALint>(buffer));
    // Set before the start, so that the first moment is already heard at the right volume and
    // pitch.
    Change(voice, settings);
    alSourcePlay(source);
    return voice;
}

void OpenAlDevice::Change(Voice voice, const Settings& settings) {
    const auto source = sources.find(voice);
    if (source == sources.end()) return;
    alSourcef(source->second, AL_GAIN, std::clamp(settings.volume, 0.f, 1.f));
    alSourcef(source->second, AL_PITCH, std::max(settings.pitch, 0.f));
    alSourcei(source->second, AL_LOOPING, settings.loop ? AL_TRUE : AL_FALSE);
}

void OpenAlDevice::Stop(Voice voice) {
    if (const auto source = sources.extract(voice)) alDeleteSources(1, &source.mapped());
}

void OpenAlDevice::SetSuspended(bool suspended) {
    if (context == nullptr) return;
    if (suspended) {
        alcDevicePauseSOFT(device);
    } else {
        alcDeviceResumeSOFT(device);
    }
}

OpenAlDevice::Name OpenAlDevice::BufferOf(const engine::AudioClip& clip) {
    // A clip that cannot be decoded keeps its entry of 0, so it is tried and warned about only
    // once.
    const auto [entry, isNew] = buffers.try_emplace(clip.path, 0);
    Name& buffer = entry->second;
    if (!isNew) return buffer;

    if (const auto samples = Samples::Decode(clip.Bytes())) {
        alGenBuffers(1, &buffer);
        alBufferData(buffer, samples->channels == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16,
                     samples->values.data(),
                     static_cast<ALsizei>(samples->values.size() * sizeof(std::int16_t)), samples->rate);
    } else {
        Warn("cannot decode the sound " + clip.path);
    }
    return buffer;
}

void OpenAlDevice::ReleaseEndedVoices() {
    // A looping source does not reach AL_STOPPED by itself, so it stays until Stop.
    std::erase_if(sources, [](const auto& entry) {
        ALint state = AL_STOPPED;
        alGetSourcei(entry.second, AL_SOURCE_STATE, &state);
        if (state == AL_STOPPED) alDeleteSources(1, &entry.second);
        return state == AL_STOPPED;
    });
}

}  // namespace host
