/*
 * Turns a sprite page into bytes and back, and paints its pixels. The bytes hold the page's width
 * and height, then for each picture its corner, its size, the length of its PNG and the PNG
 * itself. `Decode` checks the numbers but decodes no picture; it leaves each PNG either in `png`
 * or in `packed`, and the readers take whichever is filled. Painting the page relies on every
 * place lying inside it.
 */
#include "engine/assets/SpritePage.h"

#include <stb_image.h>

#include <algorithm>
#include <cstring>
#include <stdexcept>

namespace engine {
namespace {

constexpr int kChannels = 4;

void WriteNumber(std::string& bytes, std::int32_t number) {
    bytes.append(reinterpret_cast<const char*>(&number), sizeof number);
}

// Moves `bytes` past the part it returns, which still points into the caller's buffer.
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

std::shared_ptr<SpritePage> SpritePage::Decode(std::string_view bytes, const FileSlice& file) {
    // Kept now, because `bytes` shrinks with every number taken.
    const std::size_t size = bytes.size();
    auto page = std::make_shared<SpritePage>();
    page->width = TakeNumber(bytes, kLargestSide);
    page->height = TakeNumber(bytes, kLargestSide);
    while (!bytes.empty()) {
        Picture& picture = page->pictures.emplace_back();
        picture.corner.x = TakeNumber(bytes, page->width);
        picture.corner.y = TakeNumber(bytes, page->height);
        // What is left beside the corner is the limit: on a page 256 wide, a corner at 200 allows
        // at most 56.
        picture.size.x = TakeNumber(bytes, page->width - picture.corner.x);
        picture.size.y = TakeNumber(bytes, page->height - picture.corner.y);
        const std::string_view png = Take(bytes, TakeNumber(bytes, INT32_MAX));
        if (file && file.size == size) {
            // `bytes` now starts right after the PNG. With 1000 bytes in all, 300 left and a PNG
            // of 200, it began at 500.
            picture.packed = file.Part(size - bytes.size() - png.size(), png.size());
        } else {
            picture.png = png;
        }
    }
    return page;
}

std::string SpritePage::Encode() const {
    std::string bytes;
    WriteNumber(bytes, width);
    WriteNumber(bytes, height);
    for (const Picture& picture : pictures) {
        for (const int number : {picture.corner.x, picture.corner.y, picture.size.x, picture.size.y}) {
            WriteNumber(bytes, number);
        }
        const std::string png = picture.png.empty() ? picture.packed.Read() : picture.png;
        WriteNumber(bytes, static_cast<std::int32_t>(png.size()));
        bytes += png;
    }
    return bytes;
}

std::vector<std::uint8_t> SpritePage::Pixels() const {
    // Starts out as zeros, so whatever no picture covers stays transparent.
    std::vector<std::uint8_t> pixels(static_cast<std::size_t>(width) * height * kChannels);
    for (const Picture& picture : pictures) {
        const std::vector<std::uint8_t> place = picture.Pixels();
        const int stride = picture.size.x * kChannels;
        for (int y = 0; y < picture.size.y; ++y) {
            std::copy_n(place.begin() + y * stride, stride,
                        pixels.begin() + ((picture.corner.y + y) * width + picture.corner.x) * kChannels);
        }
    }
    return pixels;
}

std::vector<std::uint8_t> SpritePage::Picture::Pixels() const {
    std::vector<std::uint8_t> pixels(static_cast<std::size_t>(size.x) * size.y * kChannels);
    int columns = 0;
    int rows = 0;
    // Filled only when the bytes have to come from the file; `file` below may refer to it, so it
    // must last through the decoding.
    const std::string kept = png.empty() ? packed.Read() : std::string();
    const std::string& file = png.empty() ? kept : png;
    const std::unique_ptr<stbi_uc, void (*)(void*)> source(
        stbi_load_from_memory(reinterpret_cast<const stbi_uc*>(file.data()), static_cast<int>(file.size()),
                              &columns, &rows, nullptr, kChannels),
        stbi_image_free);
    if (!source) return pixels;

    std::uint8_t* out = pixels.data();
    for (int y = 0; y < size.y; ++y) {
        // Clamping repeats the edge pixels into the padding. For a picture 10 wide in a place 20
        // wide, x from 0 to 4 reads column 0 and x from 13 to 19 reads column 9.
        const stbi_uc* row = source.get() + std::clamp(y - kPadding, 0, rows - 1) * columns * kChannels;
        for (int x = 0; x < size.x; ++x, out += kChannels) {
            std::memcpy(out, row + std::clamp(x - kPadding, 0, columns - 1) * kChannels, kChannels);
        }
    }
    return pixels;
}

}  // namespace engine
