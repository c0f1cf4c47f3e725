#include "pack/Bundles.h"

#include <fmt/format.h>

#include "engine/assets/Bundle.h"
#include "engine/assets/BundleManifest.h"
#include "engine/assets/BundleWriter.h"
#include "pack/core/Files.h"
#include "pack/sprites/SpritePages.h"

namespace pack {
namespace {

/// Packed assets by package path.
using Entries = std::map<std::string, std::string>;

const std::string kAssetMapPath = "AssetsMap.bytes";
const std::string kAssetMapBundle = "assetsmap_bytes.assetbundle";
const std::string kPackageNameFile = "package_name.bytes";
const std::string kPagePrefix = "Atlas/Page";
const std::string kBuiltInPagePrefix = "Launch/Page";

bool IsBuiltIn(const std::string& path) {
    return BundleOf(path) == engine::kBuiltInBundle;
}

void Reach(const std::string& path, const Package& package, std::set<std::string>& reached) {
    const auto references = package.references.find(path);
    if (!reached.insert(path).second || references == package.references.end()) return;
    for (const std::string& reference : references->second) Reach(reference, package, reached);
}

/// Whether a template is on screen whenever the town is: the home screen, and the top bar and what the
/// town shows over its places, cars and people.
bool IsAlwaysShown(const std::string& path) {
    return path == "GUI/HomeUI.prefab" || path.starts_with("GUI/UIItem/");
}

/// The paths that the built-in bundle holds a copy of.
std::set<std::string> BuiltInPaths(const Package& package) {
    std::set<std::string> paths;
    for (const auto& [path, bytes] : package.assets) {
        if (IsBuiltIn(path)) Reach(path, package, paths);
    }
    for (const auto& [path, sprite] : package.sprites) {
        if (IsBuiltIn(path)) paths.insert(path);
    }
    return paths;
}

/// Each sprite's group of pages, so that a window that shows first needs few new ones: the template that
/// shows it, with all that template holds; or else, for a sprite that the code finds by name, its atlas; or
/// else, when a template that is always shown is among those that show it, theirs; or else the pages of
/// the sprites that the same windows show, so that a window's pages hold little that it does not show. The
/// templates that the built-in bundle holds draw its copies, so the other copies of those sprites, found only
/// by name, have pages of their own. Stretched pieces, which are drawn at about a texel to a pixel, go on
/// pages apart from the rest, mostly icons drawn smaller than they were made, whose pages then need no finest
/// level on the device.
std::map<std::string, std::string> SpriteGroups(const Package& package,
                                                const std::set<std::string>& copiedElsewhere = {}) {
    std::map<std::string, std::set<std::string>> reached;
    for (const auto& [path, references] : package.references) Reach(path, package, reached[path]);
    const auto reaches = [&](const std::string& user, const std::string& path) {
        return user != path && reached.at(user).contains(path);
    };
    std::map<std::string, std::string> groups;
    for (const auto& [sprite, art] : package.sprites) {
        std::vector<std::string> users;
        for (const auto& [user, paths] : reached) {
            if (reaches(user, sprite)) users.push_back(user);
        }
        // What shows a sprite inside another template counts as that template.
        std::vector<std::string> outermost;
        std::ranges::copy_if(users, std::back_inserter(outermost), [&](const std::string& user) {
            return std::ranges::none_of(users,
                                        [&](const std::string& other) { return reaches(other, user); });
        });
        std::string group;
        if (copiedElsewhere.contains(sprite)) {
            group = "copied elsewhere";
        } else if (users.empty()) {
            group = "atlas " + std::filesystem::path(sprite).parent_path().filename().string();
        } else if (outermost.size() == 1) {
            group = outermost.front();
        } else if (std::ranges::any_of(outermost, IsAlwaysShown)) {
            group = "always shown";
        } else {
            group = "shown by";
            for (const std::string& user : outermost) group += " " + user;
        }
        if (art.border != engine::Vec4(0)) group += " pieces";
        groups[sprite] = group;
    }
    return groups;
}

/// The built-in bundle is shown before any other has loaded, so it has its own copy of all it refers to.
Entries BuiltInEntries(const Package& package) {
    const std::set<std::string> paths = BuiltInPaths(package);
    Entries entries;
    for (const auto& [path, bytes] : package.assets) {
        if (paths.contains(path)) entries.emplace(path, bytes);
    }
    std::map<std::string, SpriteArt> art;
    for (const auto& [path, sprite] : package.sprites) {
        if (paths.contains(path)) art.emplace(path, sprite);
    }
    SpritePages pages(art, kBuiltInPagePrefix, SpriteGroups(package));
    entries.merge(pages.pages);
    entries.merge(pages.sprites);
    return entries;
}

/// What the game loads through the asset path map.
Entries LoadedEntries(const Package& package) {
    Entries entries;
    for (const auto& [path, bytes] : package.assets) {
        if (!IsBuiltIn(path)) entries.emplace(path, bytes);
    }
    std::map<std::string, SpriteArt> art = package.sprites;
    std::erase_if(art, [](const auto& sprite) { return IsBuiltIn(sprite.first); });
    SpritePages pages(art, kPagePrefix, SpriteGroups(package, BuiltInPaths(package)));
    entries.merge(pages.pages);
    entries.merge(pages.sprites);
    entries.merge(pages.atlases);
    return entries;
}

/// The dependencies, with the size and checksum of every bundle that `written` holds.
std::string Manifest(const Package& package, const std::map<std::string, std::string>& written) {
    std::map<std::string, std::set<std::string>> needs{{kAssetMapBundle, {}}};
    for (const std::string& bundle : RequiredBundles()) needs.try_emplace(bundle);
    for (const auto& [path, sprite] : package.sprites) needs[BundleOf(path)].insert(BundleOf(kPagePrefix));
    for (const auto& [path, references] : package.references) {
        for (const std::string& reference : references) needs[BundleOf(path)].insert(BundleOf(reference));
    }
    const std::string builtIn(engine::kBuiltInBundle);
    needs.erase(builtIn);
    for (const auto& [bundle, bytes] : written) needs.try_emplace(bundle);

    std::string text;
    for (const auto& [bundle, needed] : needs) {
        const auto file = written.find(bundle);
        text += file != written.end() ? engine::BundleManifest::Describe(bundle, file->second) : bundle;
        for (const std::string& other : needed) {
            if (other != bundle && other != builtIn) text += ',' + other;
        }
        text += '\n';
    }
    return text;
}

}  // namespace

void WriteBundles(const Package& package, const std::string& packageName,
                  const std::filesystem::path& folder) {
    const std::string root(engine::kPackageRoot);
    std::map<std::string, Entries> bundles;
    for (const std::string& bundle : RequiredBundles()) bundles.try_emplace(bundle);

    std::string& assetMap = bundles[kAssetMapBundle][root + kAssetMapPath];
    for (auto& [path, bytes] : LoadedEntries(package)) {
        const std::string bundle = BundleOf(path);
        bundles[bundle][root + path] = std::move(bytes);
        assetMap += fmt::format("{},{}\n", bundle, path);
    }
    for (auto& [path, bytes] : BuiltInEntries(package)) {
        bundles[std::string(engine::kBuiltInBundle)][root + path] = std::move(bytes);
    }
    std::map<std::string, std::string> files;
    for (const auto& [name, entries] : bundles) files[name] = engine::WriteBundle(entries);
    files[packageName] =
        engine::WriteBundle({{std::string(engine::BundleManifest::kAssetName), Manifest(package, files)}});

    for (const auto& [name, bytes] : files) WriteFile(folder / name, bytes);
    WriteFile(folder / kPackageNameFile, packageName);
}

}  // namespace pack
