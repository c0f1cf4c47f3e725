/*
 * Replaces the models of each node by one renderer that refers to a baked mesh, and packs the
 * material files as XML with their palette colors resolved. CompileModels works through the tree
 * of nodes from the top, merging a node's models before it visits the nodes inside. PackMaterials
 * wraps each file in a Try of its own, so that a mistake is noted against that file.
 */
#include "pack/models/Models.h"

#include "engine/render/Material.h"
#include "pack/core/Files.h"
#include "pack/models/ModelBaker.h"

namespace pack {
namespace {

using engine::Element;

/// Takes a node's models out of it, merged into one.
std::optional<Element> TakeModel(Element& node) {
    std::optional<Element> merged;
    for (Element& child : node.children) {
        if (child.name != "model") continue;
        if (!merged) merged = Element{.name = child.name, .origin = child.origin};
        // The first model gives the origin, but for an attribute that several models set, the last
        // one wins.
        for (const auto& [name, value] : child.attributes) merged->attributes[name] = value;
        std::ranges::move(child.children, std::back_inserter(merged->children));
    }
    std::erase_if(node.children, [](const Element& child) { return child.name == "model"; });
    return merged;
}

}  // namespace

// The mesh goes below the first folder of the template's path: for "Shop/Door.xml" that is
// "Shop/Meshes/".
void CompileModels(Element& root, const std::string& templatePath, Package& package) {
    if (std::optional<Element> model = TakeModel(root)) {
        const std::string bytes = BakeModel(*model)->Encode();
        // Named by its contents, so that equal models share one mesh.
        const std::string path =
            templatePath.substr(0, templatePath.find('/')) + "/Meshes/" + Digest(bytes) + ".mesh";
        if (!package.assets.contains(path)) package.Add(path, bytes);

        Element renderer{.name = "MeshRenderer", .attributes = model->attributes, .origin = model->origin};
        // This one only steers the baking. What remains is passed on to the renderer.
        renderer.attributes.erase("scenery");
        renderer.attributes["mesh"] = path;
        // Inserted before the loop below starts, as growing the list during it would invalidate
        // its iterators.
        root.children.insert(root.children.begin(), std::move(renderer));
    }
    for (Element& child : root.children) {
        if (child.name == "node") CompileModels(child, templatePath, package);
    }
}

void PackMaterials(const std::filesystem::path& content, const Palette& palette, Package& package) {
    const std::filesystem::path folder = content / "materials";
    for (const std::filesystem::path& file : FilesBelow(folder, ".xml")) {
        package.problems.Try(file.string() + ":1", [&] {
            Element material = ReadXml(file);
            palette.ResolveAll(material);
            const std::string xml = WriteXml(material);
            // Decoded only as a check. What gets packed is the text itself.
            if (!engine::Material::Decode(xml))
                throw std::invalid_argument("expected <material color plain>");
            package.Add(PathBelow(folder, file, ".mat"), xml);
        });
    }
}

}  // namespace pack
