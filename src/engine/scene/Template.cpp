/*
 * Checks a template's XML when it is loaded, builds a prototype node from it on demand and clones
 * that for each copy. After each build, `Instantiate` keeps either the source or the prototype.
 */
#include "engine/scene/Template.h"

#include <functional>
#include <stdexcept>

#include "engine/World.h"
#include "engine/assets/AssetLibrary.h"
#include "engine/scene/NodeBuilder.h"

namespace engine {

Template::Template(std::string text, const FileSlice& file) {
    Element::Check(text);
    // Only the hash stays in memory, to be compared when `Instantiate` reads the text back.
    if (file && file.size == text.size()) {
        packed = file;
        textHash = std::hash<std::string_view>{}(text);
    } else {
        xml = std::move(text);
    }
}

Node& Template::Instantiate(Ref<Node> parent) const {
    if (prototype) {
        ++copies;
        return prototype->Clone(std::move(parent));
    }
    World& world = World::Current();
    std::string read;
    if (!root && packed) {
        read = packed.Read();
        if (std::hash<std::string_view>{}(read) != textHash)
            throw std::runtime_error("a template's text has changed in its file since it was loaded");
    }
    const Element parsed = root ? Element() : Element::Parse(packed ? read : xml);
    // The copy's creation hooks may copy this template again, and find the prototype.
    prototype = NodeBuilder::Build(root ? *root : parsed, world.Single<ComponentRegistry>(),
                                   [&](std::string_view path) {
                                       const auto asset = world.Single<AssetLibrary>().Find(path);
                                       if (!asset)
                                           throw std::invalid_argument(std::string(path) + " is not loaded");
                                       return asset;
                                   });
    // Counted before cloning, so a creation hook that copies this template again raises it to 2
    // and the prototype is kept below.
    ++copies;
    Node& copy = prototype->Clone(std::move(parent));
    // A first copy from text drops the prototype; the second builds it again and drops the text. A
    // template made from an `Element` keeps its prototype at once.
    if (copies == 1 && (!xml.empty() || packed)) {
        prototype.reset();
    } else {
        std::string().swap(xml);
        packed = {};
        root.reset();
    }
    return copy;
}

}  // namespace engine
