#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

namespace host {

/// A decoded sound.
struct Samples {
    /// Nothing unless `file` is a mono or stereo sound file.
    static std::optional<Samples> Decode(std::string_view file);

    int channels = 1;
    int rate = 0;
    std::vector<std::int16_t> values;  ///< The channels are interleaved.
};

}  // namespace host
