#pragma once

#include <memory>
#include <string>

#include "engine/assets/PackedFile.h"

namespace engine {

/// Anything that comes out of a bundle. Assets are shared and never change.
class Asset {
public:
    virtual ~Asset() = default;
};

template <class T>
using AssetPtr = std::shared_ptr<const T>;

struct TextAsset : Asset {
    std::string text;
    /// A font's bytes, left in their file while `text` is empty: a font is read a glyph at a time.
    FileSlice packed;
};

/// A sound file as it was packed: WAV, Ogg or MP3. The audio device decodes it.
struct AudioClip : Asset {
    std::string path;
    std::string bytes;  ///< Empty while they are left in their file, `packed`.
    float length = 0;   ///< Seconds.
    FileSlice packed;

    /// The sound file, from wherever it is kept.
    std::string Bytes() const { return packed ? packed.Read() : bytes; }
};

}  // namespace engine
