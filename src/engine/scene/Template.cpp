#include "engine/scene/Template.h"

#include "engine/World.h"
#include "engine/assets/AssetLibrary.h"
#include "engine/scene/NodeBuilder.h"

namespace engine {

Node& Template::Instantiate(Ref<Node> parent) const {
    if (!prototype) {
        World& world = World::Current();
        prototype = NodeBuilder::Build(root, world.Single<ComponentRegistry>(), [&](std::string_view path) {
            const auto asset = world.Single<AssetLibrary>().Find(path);
            if (!asset) throw std::invalid_argument(std::string(path) + " is not loaded");
            return asset;
        });
    }
    return prototype->Clone(std::move(parent));
}

}  // namespace engine
