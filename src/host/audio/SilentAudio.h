/*
 * An audio device that plays nothing: it gives voice 0 for a sound and ignores changes and stops.
 */
#pragma once

#include "engine/platform/Platform.h"

namespace host {

class SilentAudio : public engine::AudioDevice {
public:
    Voice Play(const engine::AssetPtr<engine::AudioClip>&, const Settings&) override { return 0; }
    void Change(Voice, const Settings&) override {}
    void Stop(Voice) override {}
};

}  // namespace host
