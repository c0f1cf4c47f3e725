/*
 * Turns XML templates into prefabs and later proves that they can be built. The first step expands
 * each template, resolves its colours, compiles its models, adds the result to the package and
 * returns the trees. The second takes those trees once the other assets are packed, builds each
 * one against previews of the assets, records what it refers to and checks its texts.
 */
#include "pack/templates/Templates.h"

#include <fmt/format.h>

#include "engine/assets/AssetDecoders.h"
#include "engine/assets/Sprite.h"
#include "engine/scene/NodeBuilder.h"
#include "pack/core/Elements.h"
#include "pack/core/Files.h"
#include "pack/expand/Expander.h"
#include "pack/models/Models.h"

namespace pack {
namespace {

namespace fs = std::filesystem;
using engine::Asset;
using engine::AssetPtr;
using engine::Element;

/// An asset of the kind that the game will find under `path`. Sprites have no page yet.
AssetPtr<Asset> Preview(const std::string& path, const Package& package) {
    if (const auto art = package.sprites.find(path); art != package.sprites.end()) {
        auto sprite = std::make_shared<engine::Sprite>();
        sprite->size = art->second.size;
        return sprite;
    }
    const auto packed = package.assets.find(path);
    if (packed == package.assets.end()) throw std::invalid_argument(fmt::format("unknown asset {}", path));
    return engine::DecodeAsset({path, packed->second});
}

void CheckTexts(const Element& root, const Translations& translations) {
    ForEachElement(root, [&](const Element& element) {
        if (const std::string* text = FindAttribute(element, "text"))
            translations.CheckShown(*text, element.origin);
        if (const std::string* options = FindAttribute(element, "options")) {
            // Each option is a text of its own and needs its own row in the translations.
            for (const std::string_view option : engine::SplitFields(*options, ';')) {
                translations.CheckShown(option, element.origin);
            }
        }
    });
}

}  // namespace

Templates PackTemplates(const fs::path& content, const Palette& palette, Package& package) {
    const fs::path folder = content / "templates";
    std::vector<fs::path> styles = FilesBelow(content / "styles", ".xml");
    std::ranges::copy(FilesBelow(content / "models", ".xml"), std::back_inserter(styles));
    Expander expander(folder);
    // Styles and models must be shared before the first template is expanded, since templates draw
    // on them.
    expander.Share(styles, package.problems);

    Templates templates;
    for (const fs::path& file : FilesBelow(folder, ".xml")) {
        package.problems.Try(file.string() + ":1", [&] {
            const std::string path = PathBelow(folder, file, ".prefab");
            Element root = expander.ExpandTemplate(file);
            // The order matters: models are compiled from a tree whose colours are already
            // hexadecimal, and the prefab is written after that, with whatever the compiling
            // changed.
            palette.ResolveAll(root);
            CompileModels(root, path, package);
            package.Add(path, WriteXml(root));
            // Moved last, when nothing else needs the tree. A template that failed earlier never
            // gets here, so CheckTemplates does not build it.
            templates.emplace(path, std::move(root));
        });
    }
    return templates;
}

void CheckTemplates(const Templates& templates, const engine::ComponentRegistry& registry,
                    const Translations& translations, Package& package) {
    // Shared by all templates, so an asset that many of them use is decoded once.
    std::map<std::string, AssetPtr<Asset>> previews;
    for (const auto& [path, root] : templates) {
        // Looking up `references` here creates the entry, so a template that refers to nothing has
        // an empty set.
        const auto resolve = [&, &references = package.references[path]](std::string_view name) {
            const std::string wanted(name);
            AssetPtr<Asset>& preview = previews[wanted];
            // If this throws, the entry stays null and the next template that asks tries again, so
            // each one reports the unknown asset. The name is recorded only after success.
            if (!preview) preview = Preview(wanted, package);
            references.insert(wanted);
            return preview;
        };
        package.problems.Try(root.origin, [&] { engine::NodeBuilder::Build(root, registry, resolve); });
        // Stands outside the `Try`, so the texts are checked even when the build failed.
        CheckTexts(root, translations);
    }
}

}  // namespace pack
