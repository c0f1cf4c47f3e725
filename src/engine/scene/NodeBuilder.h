#pragma once

#include "engine/scene/ComponentRegistry.h"

namespace engine {

/// Makes subtrees that belong to no scene yet, so that none of their hooks has run.
class NodeBuilder {
public:
    /// From a packed `<node>` element. Throws, naming the element's origin, on anything unknown.
    /// Needs no world, which lets the packer check a template by building it.
    static std::unique_ptr<Node> Build(const Element& root, const ComponentRegistry& registry,
                                       const AssetResolver& assets);

    /// Components of unregistered types are left out.
    static std::unique_ptr<Node> Copy(const Node& source, const ComponentRegistry& registry);

private:
    struct Pending;

    static std::unique_ptr<Node> BuildNode(const Element& element, const ComponentRegistry& registry,
                                           std::vector<Pending>& pending);
    static std::unique_ptr<Node> CopyNode(const Node& source, const ComponentRegistry& registry,
                                          CloneMap& copies);
};

}  // namespace engine
