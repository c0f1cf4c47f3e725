#include "engine/scene/Template.h"

#include "engine/World.h"
#include "engine/assets/AssetLibrary.h"
#include "engine/scene/NodeBuilder.h"

namespace engine {

Template::Template(std::string text) : xml(std::move(text)) {
    Element::Check(xml);
}

Node& Template::Instantiate(Ref<Node> parent) const {
    if (!prototype) {
        World& world = World::Current();
        const Element parsed = root ? Element() : Element::Parse(xml);
        prototype = NodeBuilder::Build(
            root ? *root : parsed, world.Single<ComponentRegistry>(), [&](std::string_view path) {
                const auto asset = world.Single<AssetLibrary>().Find(path);
                if (!asset) throw std::invalid_argument(std::string(path) + " is not loaded");
                return asset;
            });
        std::string().swap(xml);
        root.reset();
    }
    return prototype->Clone(std::move(parent));
}

}  // namespace engine
