#include "engine/scene/Template.h"

#include "engine/World.h"
#include "engine/assets/AssetLibrary.h"
#include "engine/scene/NodeBuilder.h"

namespace engine {

Template::Template(std::string text) : xml(std::move(text)) {
    Element::Check(xml);
}

Node& Template::Instantiate(Ref<Node> parent) const {
    if (prototype) {
        ++copies;
        return prototype->Clone(std::move(parent));
    }
    World& world = World::Current();
    const Element parsed = root ? Element() : Element::Parse(xml);
    // The copy's creation hooks may copy this template again, and find the prototype.
    prototype = NodeBuilder::Build(root ? *root : parsed, world.Single<ComponentRegistry>(),
                                   [&](std::string_view path) {
                                       const auto asset = world.Single<AssetLibrary>().Find(path);
                                       if (!asset)
                                           throw std::invalid_argument(std::string(path) + " is not loaded");
                                       return asset;
                                   });
    ++copies;
    Node& copy = prototype->Clone(std::move(parent));
    if (copies == 1 && !xml.empty()) {
        prototype.reset();
    } else {
        std::string().swap(xml);
        root.reset();
    }
    return copy;
}

}  // namespace engine
