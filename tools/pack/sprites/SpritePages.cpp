#include "pack/sprites/SpritePages.h"

#include <fmt/format.h>
#include <stb_image.h>
#include <stb_rect_pack.h>

#include <memory>
#include <optional>
#include <span>

#include "engine/assets/SpritePage.h"
#include "pack/core/Files.h"

namespace pack {
namespace {

using engine::Element;
using engine::SpritePage;

constexpr int kCell = SpritePage::kPadding;
/// A page that its windows draw only a few pictures of still costs the device all of it, so pages hold
/// no more than this side, unless one picture needs more.
constexpr int kPageCells = 1024 / kCell;
constexpr int kLargestPageCells = SpritePage::kLargestSide / kCell;

struct Entry {
    std::filesystem::path path;
    const SpriteArt* art = nullptr;
    int width = 0;
    int height = 0;
};

int CellsFor(int pixels) {
    return (pixels + 2 * SpritePage::kPadding + kCell - 1) / kCell;
}

/// Takes out of `waiting` as many as fit on one page, in their order, and gives them their places. A
/// picture too large for a page of the usual side that comes first has a page of its own.
std::vector<stbrp_rect> FillPage(std::vector<stbrp_rect>& waiting) {
    const bool isLarge = waiting.front().w > kPageCells || waiting.front().h > kPageCells;
    const int side = isLarge ? kLargestPageCells : kPageCells;
    stbrp_context context;
    std::vector<stbrp_node> skyline(side);
    stbrp_init_target(&context, side, side, skyline.data(), side);
    for (stbrp_rect& place : isLarge ? std::span(waiting).first(1) : std::span(waiting)) {
        stbrp_pack_rects(&context, &place, 1);
    }

    std::vector<stbrp_rect> placed;
    std::ranges::copy_if(waiting, std::back_inserter(placed), &stbrp_rect::was_packed);
    std::erase_if(waiting, [](const stbrp_rect& place) { return place.was_packed != 0; });
    return placed;
}

/// The one colour of a sprite's middle cell, when it is opaque and of one colour also as far beyond its
/// edges as filtering and the coarser levels of the page reach; otherwise nothing.
std::optional<glm::u8vec4> CentreColor(const Entry& entry) {
    constexpr int kReach = 3;
    const SpriteArt& art = *entry.art;
    int width = 0;
    int height = 0;
    const std::unique_ptr<stbi_uc, void (*)(void*)> pixels(
        stbi_load_from_memory(reinterpret_cast<const stbi_uc*>(art.png.data()),
                              static_cast<int>(art.png.size()), &width, &height, nullptr, 4),
        stbi_image_free);
    if (!pixels || art.size.x <= 0 || art.size.y <= 0) return std::nullopt;
    const engine::Vec2 perUnit = engine::Vec2(width, height) / art.size;
    const glm::ivec2 from =
        glm::max(glm::ivec2(glm::floor(engine::Vec2(art.border.x, art.border.y) * perUnit)) - kReach, 0);
    const glm::ivec2 to = glm::min(glm::ivec2(glm::ceil(engine::Vec2(width, height) -
                                                        engine::Vec2(art.border.z, art.border.w) * perUnit)) +
                                       kReach,
                                   glm::ivec2(width, height));
    if (to.x <= from.x || to.y <= from.y) return std::nullopt;
    const auto at = [&](int x, int y) {
        const stbi_uc* pixel = pixels.get() + (y * width + x) * 4;
        return glm::u8vec4(pixel[0], pixel[1], pixel[2], pixel[3]);
    };
    const glm::u8vec4 color = at(from.x, from.y);
    for (int y = from.y; y < to.y; ++y) {
        for (int x = from.x; x < to.x; ++x) {
            if (at(x, y) != color) return std::nullopt;
        }
    }
    return color.a == 255 ? std::optional(color) : std::nullopt;
}

Element Record(const Entry& entry, const std::string& page, glm::ivec2 from) {
    const engine::Vec4 border = entry.art->border;
    Element record{
        .name = "sprite",
        .attributes = {{"name", entry.path.stem()},
                       {"page", page},
                       {"from", fmt::format("{} {}", from.x, from.y)},
                       {"to", fmt::format("{} {}", from.x + entry.width, from.y + entry.height)},
                       {"size", fmt::format("{} {}", entry.art->size.x, entry.art->size.y)},
                       {"border", fmt::format("{} {} {} {}", border.x, border.y, border.z, border.w)}}};
    if (const auto centre = CentreColor(entry)) {
        record.attributes["centre"] = fmt::format("{} {} {} {}", centre->r, centre->g, centre->b, centre->a);
    }
    return record;
}

}  // namespace

SpritePages::SpritePages(const std::map<std::string, SpriteArt>& art, const std::string& pagePrefix,
                         const std::map<std::string, std::string>& groups) {
    std::vector<Entry> entries;
    std::map<std::string, std::vector<stbrp_rect>> waitingByGroup;
    for (const auto& [path, sprite] : art) {
        Entry& entry = entries.emplace_back(Entry{path, &sprite});
        stbi_info_from_memory(reinterpret_cast<const stbi_uc*>(sprite.png.data()),
                              static_cast<int>(sprite.png.size()), &entry.width, &entry.height, nullptr);
        const auto group = groups.find(path);
        waitingByGroup[group != groups.end() ? group->second : ""].push_back(
            {static_cast<int>(entries.size() - 1), CellsFor(entry.width), CellsFor(entry.height)});
    }

    std::map<std::string, Element> folders;
    for (auto& [group, waiting] : waitingByGroup) {
        // The small pieces that the group's windows are made of then share one page, and so one draw call.
        std::ranges::stable_sort(waiting, {}, &stbrp_rect::h);
        while (!waiting.empty()) {
            const std::string pagePath = fmt::format("{}{}{}", pagePrefix, pages.size(), SpritePage::kEnding);
            SpritePage page;
            for (const stbrp_rect& place : FillPage(waiting)) {
                const Entry& entry = entries[place.id];
                const glm::ivec2 corner = glm::ivec2(place.x, place.y) * kCell;
                const glm::ivec2 size = glm::ivec2(place.w, place.h) * kCell;
                page.pictures.push_back({corner, size, entry.art->png});
                page.width = std::max(page.width, corner.x + size.x);
                page.height = std::max(page.height, corner.y + size.y);

                Element record = Record(entry, pagePath, corner + SpritePage::kPadding);
                sprites[entry.path] = WriteXml(record);
                folders[entry.path.parent_path().filename()].children.push_back(std::move(record));
            }
            if (page.pictures.empty())
                throw SourceError(entries[waiting.front().id].path, "larger than a page");
            pages[pagePath] = page.Encode();
        }
    }
    for (auto& [folder, atlas] : folders) {
        atlas.name = "atlas";
        atlases[fmt::format("Atlas/{}.spriteatlas", folder)] = WriteXml(atlas);
    }
}

}  // namespace pack
