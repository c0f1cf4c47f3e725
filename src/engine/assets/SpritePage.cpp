#include "engine/assets/SpritePage.h"

#include <stb_image.h>

#include <algorithm>
#include <cstring>
#include <stdexcept>

namespace engine {
namespace {

constexpr int kChannels = 4;
constexpr int kLargestSide = 16384;

void WriteNumber(std::string& bytes, std::int32_t number) {
    bytes.append(reinterpret_cast<const char*>(&number), sizeof number);
}

std::string_view Take(std::string_view& bytes, std::size_t count) {
    if (count > bytes.size()) throw std::runtime_error("a sprite page is cut short");
    const std::string_view taken = bytes.substr(0, count);
    bytes.remove_prefix(count);
    return taken;
}

int TakeNumber(std::string_view& bytes, int largest) {
    std::int32_t number = 0;
    std::memcpy(&number, Take(bytes, sizeof number).data(), sizeof number);
    if (number < 0 || number > largest) throw std::runtime_error("a sprite page is damaged");
    return number;
}

}  // namespace

std::shared_ptr<SpritePage> SpritePage::Decode(std::string_view bytes) {
    auto page = std::make_shared<SpritePage>();
    page->width = TakeNumber(bytes, kLargestSide);
    page->height = TakeNumber(bytes, kLargestSide);
    while (!bytes.empty()) {
        Picture& picture = page->pictures.emplace_back();
        picture.x = TakeNumber(bytes, page->width);
        picture.y = TakeNumber(bytes, page->height);
        picture.png = Take(bytes, TakeNumber(bytes, INT32_MAX));
    }
    return page;
}

std::string SpritePage::Encode() const {
    std::string bytes;
    WriteNumber(bytes, width);
    WriteNumber(bytes, height);
    for (const Picture& picture : pictures) {
        WriteNumber(bytes, picture.x);
        WriteNumber(bytes, picture.y);
        WriteNumber(bytes, static_cast<std::int32_t>(picture.png.size()));
        bytes += picture.png;
    }
    return bytes;
}

std::vector<std::uint8_t> SpritePage::Pixels() const {
    std::vector<std::uint8_t> pixels(static_cast<std::size_t>(width) * height * kChannels);
    for (const Picture& picture : pictures) {
        int columns = 0;
        int rows = 0;
        const std::unique_ptr<stbi_uc, void (*)(void*)> source(
            stbi_load_from_memory(reinterpret_cast<const stbi_uc*>(picture.png.data()),
                                  static_cast<int>(picture.png.size()), &columns, &rows, nullptr, kChannels),
            stbi_image_free);
        if (!source) continue;

        const int right = std::min(picture.x + columns + kPadding, width);
        const int bottom = std::min(picture.y + rows + kPadding, height);
        for (int y = std::max(picture.y - kPadding, 0); y < bottom; ++y) {
            const stbi_uc* row = source.get() + std::clamp(y - picture.y, 0, rows - 1) * columns * kChannels;
            for (int x = std::max(picture.x - kPadding, 0); x < right; ++x) {
                std::memcpy(&pixels[(y * width + x) * kChannels],
                            row + std::clamp(x - picture.x, 0, columns - 1) * kChannels, kChannels);
            }
        }
    }
    return pixels;
}

}  // namespace engine
