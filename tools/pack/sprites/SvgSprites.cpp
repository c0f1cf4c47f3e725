/*
 * Turns the SVG files below a folder into PNG sprites in the package. Each file is handled on its
 * own in a parallel loop: it is parsed, its size and slices are read and checked, and its PNG is
 * requested from the cache with a callback that fills in the emoji pictures, rasterises and
 * encodes. The workers share the package, and a mutex lets one at a time add its sprite.
 */
#include "pack/sprites/SvgSprites.h"

#include <fmt/format.h>
#include <librsvg/rsvg.h>

#include <cmath>
#include <memory>
#include <pugixml.hpp>
#include <sstream>

#include "engine/scene/FieldText.h"
#include "pack/core/Files.h"
#include "pack/sprites/Emoji.h"

namespace pack {
namespace {

namespace fs = std::filesystem;
using engine::Vec2;

/// In pixels. Backdrops give up some density rather than fill a page.
constexpr float kLongestSide = 2000;

// The release function is given with the pointer and is not called for null, so the result of a
// failed C call can be wrapped before it is tested.
template <class T>
using Owned = std::unique_ptr<T, void (*)(T*)>;

// The exception copies the message before `owner` frees the error during unwinding.
[[noreturn]] void ThrowAndFree(GError* error) {
    const Owned<GError> owner(error, g_error_free);
    throw std::runtime_error(error->message);
}

std::string Rasterise(const std::string& svg, Vec2 size) {
    // The longer side sets the limit: a picture of 4000 by 1000 is held to a density of 0.5, so to
    // 2000 by 500 pixels at most.
    const float density = std::min(kSpriteDensity, kLongestSide / std::max(size.x, size.y));
    const int width = static_cast<int>(std::ceil(size.x * density));
    const int height = static_cast<int>(std::ceil(size.y * density));

    GError* error = nullptr;
    const Owned<RsvgHandle> handle(
        rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(svg.data()), svg.size(), &error),
        [](RsvgHandle* done) { g_object_unref(done); });
    if (!handle) ThrowAndFree(error);

    // Starts as zeros, which is fully transparent. Cairo draws straight into this memory, so it is
    // declared before the surface and destroyed after it.
    std::vector<std::uint8_t> pixels(static_cast<std::size_t>(width) * height * 4);
    const Owned<cairo_surface_t> surface(
        cairo_image_surface_create_for_data(pixels.data(), CAIRO_FORMAT_ARGB32, width, height, width * 4),
        cairo_surface_destroy);
    const Owned<cairo_t> pen(cairo_create(surface.get()), cairo_destroy);
    // Scales by the rounded pixel counts rather than by `density`, so that the drawing fills the
    // last column and row. At density 2, a width of 10.2 gives 21 pixels and a scale of 21 / 10.2.
    cairo_scale(pen.get(), width / static_cast<double>(size.x), height / static_cast<double>(size.y));
    const RsvgRectangle viewport{0, 0, size.x, size.y};
    if (rsvg_handle_render_document(handle.get(), pen.get(), &viewport, &error) == 0) ThrowAndFree(error);
    // Cairo may still hold back drawing; the flush must come before the pixels are touched
    // directly.
    cairo_surface_flush(surface.get());

    // Cairo's pixels are premultiplied already, but in the order BGRA.
    for (std::size_t pixel = 0; pixel < pixels.size(); pixel += 4)
        std::swap(pixels[pixel], pixels[pixel + 2]);
    return EncodePng(width, height, pixels);
}

// Changes `document` itself: each marked image gains an href, and the text returned is the whole
// document with these pictures in it.
std::string WithEmoji(pugi::xml_document& document, const fs::path& font) {
    for (const pugi::xpath_node found : document.select_nodes("//image[@data-emoji]")) {
        pugi::xml_node image = found.node();
        image.append_attribute("href") = EmojiAddress(font, image.attribute("data-emoji").value()).c_str();
    }
    std::ostringstream text;
    document.save(text, "", pugi::format_raw);
    return std::move(text).str();
}

SpriteArt ReadSprite(const fs::path& file, const fs::path& emojiFont, const Cache& cache) {
    const std::string text = ReadFile(file);
    pugi::xml_document document;
    if (const pugi::xml_parse_result result = document.load_buffer(text.data(), text.size()); !result) {
        const auto line = std::ranges::count(text.substr(0, result.offset), '\n') + 1;
        throw SourceError(fmt::format("{}:{}", file.string(), line), result.description());
    }
    const pugi::xml_node svg = document.child("svg");
    SpriteArt art{.size = {svg.attribute("width").as_float(), svg.attribute("height").as_float()}};
    // A missing or unreadable number is read as 0 and ends here. The negated form refuses NaN as
    // well.
    if (!(art.size.x > 0 && art.size.y > 0)) throw std::invalid_argument("<svg> needs a width and a height");
    if (const pugi::xml_attribute slice = svg.attribute("data-slice")) {
        engine::ParseField(slice.value(), art.border);
        // Opposite borders may meet but not overlap: in a width of 40, borders of 15 and 25 pass,
        // 15 and 26 do not.
        if (art.border.x + art.border.z > art.size.x || art.border.y + art.border.w > art.size.y) {
            throw std::invalid_argument("the slices are wider than the picture");
        }
    }
    art.png = cache.Get("svg-1", text, [&] { return Rasterise(WithEmoji(document, emojiFont), art.size); });
    return art;
}

}  // namespace

void PackSvgSprites(const fs::path& folder, const fs::path& emojiFont, Package& package) {
    const std::vector<fs::path> files = FilesBelow(folder, ".svg");
    std::mutex adding;
    ForEachInParallel(files.size(), [&](std::size_t index) {
        const fs::path& file = files[index];
        package.problems.Try(file.string() + ":1", [&] {
            SpriteArt art = ReadSprite(file, emojiFont, package.cache);
            // Taken only once the slow work is done, so files are rasterised side by side.
            const std::scoped_lock lock(adding);
            package.AddSprite(PathBelow(folder, file, ".png"), std::move(art));
        });
    });
}

}  // namespace pack
