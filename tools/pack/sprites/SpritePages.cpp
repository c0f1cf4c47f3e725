#include "pack/sprites/SpritePages.h"

#include <fmt/format.h>
#include <stb_image.h>
#include <stb_rect_pack.h>

#include "engine/assets/SpritePage.h"
#include "pack/core/Files.h"

namespace pack {
namespace {

using engine::Element;
using engine::SpritePage;

constexpr int kPageSide = 4096;
/// Places are whole cells, so that the first two mipmap levels do not mix neighbours.
constexpr int kCell = SpritePage::kPadding;
constexpr int kPageCells = kPageSide / kCell;

struct Entry {
    std::filesystem::path path;
    const SpriteArt* art = nullptr;
    int width = 0;
    int height = 0;
};

int CellsFor(int pixels) {
    return (pixels + 2 * SpritePage::kPadding + kCell - 1) / kCell;
}

/// Takes out of `waiting` as many as fit on one page, and gives them their places.
std::vector<stbrp_rect> FillPage(std::vector<stbrp_rect>& waiting) {
    stbrp_context context;
    std::vector<stbrp_node> skyline(kPageCells);
    stbrp_init_target(&context, kPageCells, kPageCells, skyline.data(), kPageCells);
    stbrp_pack_rects(&context, waiting.data(), static_cast<int>(waiting.size()));

    std::vector<stbrp_rect> placed;
    std::ranges::copy_if(waiting, std::back_inserter(placed), &stbrp_rect::was_packed);
    std::erase_if(waiting, [](const stbrp_rect& place) { return place.was_packed != 0; });
    return placed;
}

Element Record(const Entry& entry, const std::string& page, int x, int y) {
    const engine::Vec4 border = entry.art->border;
    return {.name = "sprite",
            .attributes = {{"name", entry.path.stem()},
                           {"page", page},
                           {"from", fmt::format("{} {}", x, y)},
                           {"to", fmt::format("{} {}", x + entry.width, y + entry.height)},
                           {"size", fmt::format("{} {}", entry.art->size.x, entry.art->size.y)},
                           {"border", fmt::format("{} {} {} {}", border.x, border.y, border.z, border.w)}}};
}

}  // namespace

SpritePages::SpritePages(const std::map<std::string, SpriteArt>& art, const std::string& pagePrefix) {
    std::vector<Entry> entries;
    std::vector<stbrp_rect> waiting;
    for (const auto& [path, sprite] : art) {
        Entry& entry = entries.emplace_back(Entry{path, &sprite});
        stbi_info_from_memory(reinterpret_cast<const stbi_uc*>(sprite.png.data()),
                              static_cast<int>(sprite.png.size()), &entry.width, &entry.height, nullptr);
        waiting.push_back({static_cast<int>(waiting.size()), CellsFor(entry.width), CellsFor(entry.height)});
    }

    std::map<std::string, Element> folders;
    while (!waiting.empty()) {
        const std::string pagePath = fmt::format("{}{}{}", pagePrefix, pages.size(), SpritePage::kEnding);
        SpritePage page;
        for (const stbrp_rect& place : FillPage(waiting)) {
            const Entry& entry = entries[place.id];
            const int x = place.x * kCell + SpritePage::kPadding;
            const int y = place.y * kCell + SpritePage::kPadding;
            page.pictures.push_back({x, y, entry.art->png});
            page.width = std::max(page.width, (place.x + place.w) * kCell);
            page.height = std::max(page.height, (place.y + place.h) * kCell);

            Element record = Record(entry, pagePath, x, y);
            sprites[entry.path] = WriteXml(record);
            folders[entry.path.parent_path().filename()].children.push_back(std::move(record));
        }
        if (page.pictures.empty()) throw SourceError(entries[waiting.front().id].path, "larger than a page");
        pages[pagePath] = page.Encode();
    }
    for (auto& [folder, atlas] : folders) {
        atlas.name = "atlas";
        atlases[fmt::format("Atlas/{}.spriteatlas", folder)] = WriteXml(atlas);
    }
}

}  // namespace pack
