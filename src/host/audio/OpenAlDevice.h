#pragma once

#include <AL/alc.h>

#include "engine/platform/Platform.h"

namespace host {

/// The machine's sound output. Without one it stays silent, and every call still works.
class OpenAlDevice final : public engine::AudioDevice {
public:
    OpenAlDevice();
    OpenAlDevice(const OpenAlDevice&) = delete;
    OpenAlDevice& operator=(const OpenAlDevice&) = delete;
    ~OpenAlDevice() override;

    Voice Play(const engine::AssetPtr<engine::AudioClip>& clip, const Settings& settings) override;
    void Change(Voice voice, const Settings& settings) override;
    void Stop(Voice voice) override;

    /// A suspended device holds every sound where it is, and uses no processor time.
    void SetSuspended(bool suspended);

private:
    using Name = unsigned;  ///< Of a buffer or a source; 0 is none.

    Name BufferOf(const engine::AudioClip& clip);
    void ReleaseEndedVoices();

    ALCdevice* device = nullptr;
    ALCcontext* context = nullptr;
    std::map<std::string, Name> buffers;  ///< By the clip's path: each is decoded once.
    std::map<Voice, Name> sources;
    Voice lastVoice = 0;
};

}  // namespace host
