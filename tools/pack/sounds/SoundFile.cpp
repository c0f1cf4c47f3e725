/*
 * Encodes channels by letting libsndfile write to an unnamed temporary file, whose bytes are then
 * read back. The file's ending picks container and codec.
 */
#include "pack/sounds/SoundFile.h"

#include <fmt/format.h>
#include <sndfile.h>

#include <cstdio>
#include <memory>

#include "pack/core/Files.h"
#include "pack/sounds/Synthesiser.h"

namespace pack {
namespace {

int FormatOf(std::string_view ending) {
    if (ending == ".wav") return SF_FORMAT_WAV | SF_FORMAT_PCM_16;
    if (ending == ".ogg") return SF_FORMAT_OGG | SF_FORMAT_VORBIS;
    if (ending == ".mp3") return SF_FORMAT_MPEG | SF_FORMAT_MPEG_LAYER_III;
    throw std::invalid_argument(fmt::format("a sound is .wav, .ogg or .mp3, not \"{}\"", ending));
}

// Two channels become first, second, first, second. There must be at least one channel, and the
// others must be as long as the first.
std::vector<float> Interleaved(const Channels& channels) {
    std::vector<float> frames;
    for (std::size_t i = 0; i < channels.front().size(); ++i) {
        for (const auto& samples : channels) frames.push_back(samples[i]);
    }
    return frames;
}

}  // namespace

std::string EncodeSound(const Channels& channels, std::string_view ending) {
    SF_INFO info{
        .samplerate = kSampleRate, .channels = static_cast<int>(channels.size()), .format = FormatOf(ending)};
    const std::unique_ptr<std::FILE, int (*)(std::FILE*)> scratch(std::tmpfile(), std::fclose);
    if (!scratch) throw std::runtime_error("cannot make a temporary file");

    // SF_FALSE leaves the descriptor open on closing, since `scratch` owns it.
    SNDFILE* file = sf_open_fd(fileno(scratch.get()), SFM_WRITE, &info, SF_FALSE);
    if (file == nullptr) throw std::runtime_error(sf_strerror(nullptr));
    const std::vector<float> frames = Interleaved(channels);
    const bool written = sf_write_float(file, frames.data(), std::ssize(frames)) == std::ssize(frames);
    // Closing completes the file, so it must come before the reading. It stands first in the
    // condition to run even after a short write.
    if (sf_close(file) != 0 || !written) throw std::runtime_error("cannot encode the sound");
    // Opening the file anew by its descriptor's path on Linux starts at the beginning, without
    // rewinding.
    return ReadFile(fmt::format("/proc/self/fd/{}", fileno(scratch.get())));
}

}  // namespace pack
