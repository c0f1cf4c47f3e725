#pragma once

#include <memory>
#include <string>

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
};

/// A sound file as it was packed: WAV, Ogg or MP3. The audio device decodes it.
struct AudioClip : Asset {
    std::string path;
    std::string bytes;
    float length = 0;  ///< Seconds.
};

}  // namespace engine
