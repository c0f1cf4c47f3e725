/*
 * Decodes a sound file held in memory into 16-bit samples with libsndfile. The library reads the
 * bytes through the callbacks of a MemoryFile, which keeps the reading position, while Decode
 * pulls blocks of reals and converts them until none are left.
 */
#include "host/audio/Samples.h"

#include <sndfile.h>

#include <algorithm>
#include <memory>

namespace host {
namespace {

struct MemoryFile {
    static MemoryFile& Of(void* file) { return *static_cast<MemoryFile*>(file); }

    static sf_count_t Length(void* file) { return std::ssize(Of(file).bytes); }
    static sf_count_t Tell(void* file) { return Of(file).position; }

    static sf_count_t Seek(sf_count_t offset, int whence, void* file) {
        const sf_count_t origin = whence == SEEK_SET ? 0 : whence == SEEK_CUR ? Tell(file) : Length(file);
        // Kept between 0 and the length: from a position past the end, the copy in Read would
        // throw.
        return Of(file).position = std::clamp<sf_count_t>(origin + offset, 0, Length(file));
    }

    static sf_count_t Read(void* target, sf_count_t count, void* file) {
        const auto copied =
            static_cast<sf_count_t>(Of(file).bytes.copy(static_cast<char*>(target), count, Tell(file)));
        Of(file).position += copied;
        return copied;
    }

    std::string_view bytes;
    sf_count_t position = 0;
};

}  // namespace

std::optional<Samples> Samples::Decode(std::string_view file) {
    // Declared before `sound`, and so destroyed after it, because the library calls back into both
    // until it is closed.
    MemoryFile memory{file};
    SF_VIRTUAL_IO access{&MemoryFile::Length, &MemoryFile::Seek, &MemoryFile::Read, nullptr,
                         &MemoryFile::Tell};
    SF_INFO info{};
    const std::unique_ptr<SNDFILE, int (*)(SNDFILE*)> sound(
        sf_open_virtual(&access, SFM_READ, &info, &memory), &sf_close);
    if (!sound || info.channels > 2) return std::nullopt;

    // Read as reals: a lossy file may overshoot full scale, which would wrap round in whole numbers.
    Samples samples{info.channels, info.samplerate, {}};
    // An even size, as libsndfile wants a whole number of frames for stereo too.
    std::vector<float> block(8192);
    while (const sf_count_t count = sf_read_float(sound.get(), block.data(), std::ssize(block))) {
        // 0.5 becomes 16383, and an overshoot of 1.2 is held at 32767.
        std::transform(
            block.begin(), block.begin() + count, std::back_inserter(samples.values),
            [](float value) { return static_cast<std::int16_t>(std::clamp(value, -1.f, 1.f) * INT16_MAX); });
    }
    return samples;
}

}  // namespace host
