// forecourt-difference BEFORE.png AFTER.png [DIFFERENCE.png]: prints one line of JSON with the share of
// pixels that differ and the largest difference of a channel, and writes a picture of where they differ.
#include <fmt/format.h>
#include <stb_image.h>
#include <stb_image_write.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <vector>

namespace {

// The deleter is a function pointer, so even an empty picture has to name it; stb's own free
// function then releases the pixels, also when an exception leaves `main`'s try block.
struct Picture {
    int width = 0;
    int height = 0;
    std::unique_ptr<unsigned char, decltype(&stbi_image_free)> pixels{nullptr, &stbi_image_free};
};

Picture Read(const char* file) {
    Picture picture;
    int channels = 0;
    // The last argument asks for four channels whatever the file holds, so both pictures can be
    // walked in the same four-byte steps.
    picture.pixels.reset(stbi_load(file, &picture.width, &picture.height, &channels, 4));
    if (!picture.pixels) throw std::runtime_error(fmt::format("cannot read {}", file));
    return picture;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 3 || argc > 4) {
        fmt::print(stderr, "Usage: {} BEFORE.png AFTER.png [DIFFERENCE.png]\n", argv[0]);
        return 2;
    }
    try {
        const Picture before = Read(argv[1]);
        const Picture after = Read(argv[2]);
        // Pixels cannot be paired up across different sizes, so the sizes are told instead, with
        // status 1. A finished comparison gives 0 even when pixels differ.
        if (before.width != after.width || before.height != after.height) {
            fmt::print("{{\"size_before\":[{},{}],\"size_after\":[{},{}]}}\n", before.width, before.height,
                       after.width, after.height);
            return 1;
        }
        const std::size_t count = static_cast<std::size_t>(before.width) * before.height;
        std::size_t differing = 0;
        int largest = 0;
        // The after picture faded, with each differing pixel in full red.
        std::vector<unsigned char> marked(count * 4);
        for (std::size_t i = 0; i < count; ++i) {
            int difference = 0;
            for (int channel = 0; channel < 4; ++channel) {
                const std::size_t at = i * 4 + channel;
                // Both bytes become int before the subtraction, so 10 - 250 gives -240 and counts
                // as 240 instead of wrapping. Alpha counts too.
                difference = std::max(difference, std::abs(before.pixels.get()[at] - after.pixels.get()[at]));
                // Fading maps 0 to 192 and 255 to 192 + 63 = 255. Alpha is made opaque so that
                // transparent pixels still show.
                marked[at] = channel == 3 ? 255 : 192 + after.pixels.get()[at] / 4;
            }
            if (difference == 0) continue;
            ++differing;
            largest = std::max(largest, difference);
            marked[i * 4] = 255;
            marked[i * 4 + 1] = marked[i * 4 + 2] = 0;
        }
        fmt::print("{{\"differing\":{:.6f},\"largest\":{}}}\n", static_cast<double>(differing) / count,
                   largest);
        // Equal pictures write no file, and one already at that path stays as it was. The JSON is
        // out by now, so a failed write shows only on stderr and in status 2.
        if (argc == 4 && differing > 0 &&
            stbi_write_png(argv[3], before.width, before.height, 4, marked.data(), 0) == 0) {
            throw std::runtime_error(fmt::format("cannot write {}", argv[3]));
        }
        return 0;
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}\n", error.what());
        return 2;
    }
}
