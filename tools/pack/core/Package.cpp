/*
 * Decides which bundle a package path belongs to, fills a `Package` with assets and sprites, and
 * encodes pixels as PNG. `BundleOf` and `RequiredBundles` both work from the table `kHomes`. The
 * two add methods call `BundleOf` first, so a path without a bundle is refused before anything is
 * stored.
 */
#include "pack/core/Package.h"

#include <fmt/format.h>
#include <stb_image_write.h>

#include "engine/assets/Bundle.h"

namespace pack {
namespace {

// Sends the paths that start with `prefix` to `bundle`. A narrow prefix has to stand above a wider
// one that also fits: "GamePrefabs/CheckUsedCar." comes before "GamePrefabs/", or its row would
// never be reached.
struct Home {
    std::string_view prefix;
    std::string_view bundle;
};

/// The first row that fits holds.
constexpr Home kHomes[] = {
    {"Launch/", engine::kBuiltInBundle},
    {"Fonts/", engine::kBuiltInBundle},
    {"GamePrefabs/CheckUsedCar.", "mainscenes/usedcar.assetbundle"},
    {"MainScenes/RacingScene/", "mainscenes/racingscene.assetbundle"},
    {"Animation/", "animation.assetbundle"},
    {"Atlas/", "atlas.assetbundle"},
    {"Effects/", "effects.assetbundle"},
    {"Excels/", "excels.assetbundle"},
    {"GamePrefabs/", "gameprefabs.assetbundle"},
    {"GUI/", "gui.assetbundle"},
    {"GUINew/", "guinew.assetbundle"},
    {"Materials/", "materials.assetbundle"},
    {"Sounds/", "sounds.assetbundle"},
    {"Sprite/", "sprite.assetbundle"},
    {"SpriteNew/", "sprite.assetbundle"},
};

}  // namespace

std::string EncodePng(int width, int height, const std::vector<std::uint8_t>& rgba) {
    constexpr int kChannels = 4;
    std::string png;
    const auto append = [](void* target, void* bytes, int count) {
        static_cast<std::string*>(target)->append(static_cast<const char*>(bytes), count);
    };
    // `rgba` must hold width * height * 4 bytes; the stride of 0 tells stb that the rows follow
    // each other without gaps.
    if (stbi_write_png_to_func(append, &png, width, height, kChannels, rgba.data(), 0) == 0) {
        throw std::runtime_error("cannot encode a picture");
    }
    return png;
}

std::string BundleOf(std::string_view path) {
    if (path.find(',') != std::string_view::npos)
        throw std::invalid_argument("a package path holds no comma");
    for (const Home& home : kHomes) {
        if (path.starts_with(home.prefix)) return std::string(home.bundle);
    }
    throw std::invalid_argument(fmt::format("the folder of {} belongs to no bundle", path));
}

std::set<std::string> RequiredBundles() {
    // The fonts themselves are built in, since the loading screen needs them.
    std::set<std::string> bundles{"fonts.assetbundle"};
    // Rows may share a bundle, as "Sprite/" and "SpriteNew/" do; the set keeps it once.
    for (const Home& home : kHomes) bundles.emplace(home.bundle);
    return bundles;
}

void Package::Add(const std::string& path, const std::string& bytes) {
    // Called for its exception; the name itself is not needed here.
    BundleOf(path);
    // `try_emplace` leaves an asset that is already there untouched, so adding the same bytes
    // again passes and different bytes throw.
    if (assets.try_emplace(path, bytes).first->second != bytes) {
        throw std::invalid_argument(path + " has two sources");
    }
}

void Package::AddSprite(const std::string& path, SpriteArt art) {
    BundleOf(path);
    // The game finds a sprite in the atlas of its last folder by its own name, whatever lies above.
    const auto atlasName = [](const std::filesystem::path& sprite) {
        // "Sprite/a/icons/ok.png" and "SpriteNew/b/icons/ok.png" both give ("icons", "ok") and so
        // clash.
        return std::pair(sprite.parent_path().filename(), sprite.stem());
    };
    for (const auto& [other, ignored] : sprites) {
        // The same path is left to the `emplace` below, which refuses it even when the art is
        // equal.
        if (other != path && atlasName(other) == atlasName(path)) {
            throw std::invalid_argument("the game could not tell it from " + other);
        }
    }
    if (!sprites.emplace(path, std::move(art)).second) throw std::invalid_argument(path + " has two sources");
}

}  // namespace pack
