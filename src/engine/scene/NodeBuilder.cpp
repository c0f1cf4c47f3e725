/*
 * Builds a detached subtree of nodes, either from parsed elements or from an existing node, and
 * hands its ownership to the caller. Both ways work in two stages: the nodes and their components
 * are made first, and the fields are filled once the whole subtree stands. `Build` carries the
 * work between the stages in a list of `Pending` entries, `Copy` in a map from each original to
 * its copy. An exception leaves no half-built tree behind, since the nodes are held by
 * `unique_ptr` throughout.
 */
#include "engine/scene/NodeBuilder.h"

#include <fmt/format.h>

namespace engine {
namespace {

/// Runs `step`, and names `element` in whatever it throws.
template <class F>
void WithOrigin(const Element& element, F&& step) {
    // The wrapped steps don't nest here, because child nodes are built outside them, so a message
    // gets one prefix, that of the innermost element. Whatever standard exception comes in,
    // `std::invalid_argument` goes out.
    try {
        step();
    } catch (const std::exception& error) {
        const std::string place = element.origin.empty() ? "" : element.origin + ": ";
        throw std::invalid_argument(fmt::format("{}<{}>: {}", place, element.name, error.what()));
    }
}

// `value` picks the type and is what `ParseField` starts from.
template <class T>
T Parsed(std::string_view text, T value) {
    ParseField(text, value);
    return value;
}

/// A point of a rectangle, as a word such as "top-left" or as two fractions.
Vec2 ParseSpot(std::string_view text) {
    // Emptiness is tested first because `front()` needs a character, and the cast is there because
    // `isalpha` is undefined for negative values.
    if (text.empty() || !std::isalpha(static_cast<unsigned char>(text.front()))) return Parsed(text, Vec2(0));
    // An axis that no word names stays in the middle: "top" gives (0.5, 1), and "top-left" and
    // "left-top" both give (0, 1).
    Vec2 spot(0.5f);
    for (const std::string_view word : SplitFields(text, '-')) {
        if (word == "left" || word == "right") {
            spot.x = word == "right" ? 1 : 0;
        } else if (word == "bottom" || word == "top") {
            spot.y = word == "top" ? 1 : 0;
        } else if (word != "center") {
            throw std::invalid_argument(fmt::format("\"{}\" is no side or corner", text));
        }
    }
    return spot;
}

void ParseAnchor(std::string_view text, Anchors& anchors) {
    if (SplitFields(text, ' ').size() == 4) {
        const Vec4 span = Parsed(text, Vec4(0));
        anchors.min = {span.x, span.y};
        anchors.max = {span.z, span.w};
    } else {
        // With both anchors on one point the parent's size adds nothing, so `sizeDelta` is the
        // whole size.
        anchors.min = anchors.max = ParseSpot(text);
    }
}

/// Margins are left, top, right, bottom.
void Stretch(Vec4 margins, Anchors& anchors, Vec3& position) {
    // With margins 10 20 30 40 and a centred pivot, `low` is (10, 40), `high` is (30, 20), the
    // size delta is (-40, -60) and the position moves by (-10, 10). In a parent of 100 by 100 that
    // leaves 60 by 40, starting 10 from the left and 40 from the bottom.
    const Vec2 low{margins.x, margins.w}, high{margins.z, margins.y};
    anchors.min = Vec2(0);
    anchors.max = Vec2(1);
    anchors.sizeDelta = -(low + high);
    position += Vec3(low * (1.0f - anchors.pivot) - high * anchors.pivot, 0);
}

void ReadNodeAttributes(const Element& element, Node& node) {
    Anchors anchors;
    Vec3 position(0);
    // Held back until every attribute is read, since `Stretch` needs the pivot, which may be
    // listed after it. Once applied, it replaces any size given.
    std::optional<Vec4> margins;
    for (const auto& [name, text] : element.attributes) {
        // clang-format off
        if (name == "name") node.name = text;
        else if (name == "tag") node.tag = text;
        else if (name == "layer") ParseField(text, node.layer);
        else if (name == "active") node.SetActive(Parsed(text, true));
        else if (name == "at") ParseField(text, position);
        else if (name == "turn") node.SetLocalEuler(Parsed(text, Vec3(0)));
        else if (name == "scale") node.SetLocalScale(Parsed(text, Vec3(1)));
        else if (name == "size") ParseField(text, anchors.sizeDelta);
        // Given where a style stretches its root, anchors place the node instead.
        else if (name == "anchor") { ParseAnchor(text, anchors); margins.reset(); }
        else if (name == "pivot") anchors.pivot = ParseSpot(text);
        else if (name == "stretch") margins = Parsed(text, Vec4(0));
        else throw std::invalid_argument(fmt::format("unknown attribute \"{}\"", name));
        // clang-format on
    }
    if (margins) Stretch(*margins, anchors, position);
    node.SetAnchors(anchors);
    // "at" therefore counts from the anchor point, not from the parent's pivot.
    node.SetAnchoredPosition3D(position);
}

}  // namespace

/// A component whose fields wait until the whole subtree stands, since they may refer to any of it.
struct NodeBuilder::Pending {
    // References only: the elements and the registry's types must outlive the build. The component
    // stays put when its node gains others, being held by pointer.
    const Element& element;
    const ComponentRegistry::Type& type;
    Component& component;

    void ReadFields(const AssetResolver& assets) const {
        for (const auto& [name, text] : element.attributes) {
            // Handled here for every type, so a field of this name never reaches `setField`.
            if (name == "enabled") {
                component.SetEnabled(Parsed(text, true));
            } else if (!type.setField(component, name, text, assets)) {
                throw std::invalid_argument(fmt::format("unknown attribute \"{}\"", name));
            }
        }
    }

    void ReadChildren() const {
        if (element.children.empty()) return;
        if (type.readChildren == nullptr) throw std::invalid_argument("takes no child elements");
        type.readChildren(component, element);
    }
};

std::unique_ptr<Node> NodeBuilder::Build(const Element& root, const ComponentRegistry& registry,
                                         const AssetResolver& assets) {
    std::vector<Pending> pending;
    auto node = BuildNode(root, registry, pending);
    for (const Pending& entry : pending) WithOrigin(entry.element, [&] { entry.ReadFields(assets); });
    // A separate pass, so every component has its attributes before the child elements of any are
    // read.
    for (const Pending& entry : pending) WithOrigin(entry.element, [&] { entry.ReadChildren(); });
    return node;
}

std::unique_ptr<Node> NodeBuilder::BuildNode(const Element& element, const ComponentRegistry& registry,
                                             std::vector<Pending>& pending) {
    std::unique_ptr<Node> node(new Node);
    WithOrigin(element, [&] { ReadNodeAttributes(element, *node); });
    for (const Element& child : element.children) {
        if (child.name == "node") {
            node->Adopt(BuildNode(child, registry, pending));
            continue;
        }
        WithOrigin(child, [&] {
            const ComponentRegistry::Type* type = registry.Find(child.name);
            if (type == nullptr) throw std::invalid_argument("unknown element");
            // A second element of a type already on the node adds no component: its attributes are
            // applied to the existing one, after those of the first.
            const auto first = std::ranges::find(
                node->components, type, [&](const auto& component) { return registry.Find(*component); });
            pending.push_back(
                {child, *type, first != node->components.end() ? **first : node->Attach(type->create())});
        });
    }
    return node;
}

std::unique_ptr<Node> NodeBuilder::Copy(const Node& source, const ComponentRegistry& registry) {
    CloneMap copies;
    auto node = CopyNode(source, registry, copies);
    // Inactive nodes are included because `CopyNode` copies them too; otherwise their components
    // would keep default fields. `at` relies on both passes asking the same registry.
    source.VisitComponents(Search::IncludeInactive, [&](Component& original) {
        if (const auto* type = registry.Find(original)) {
            type->copyFields(original, static_cast<Component&>(*copies.at(&original)), copies);
        }
    });
    return node;
}

std::unique_ptr<Node> NodeBuilder::CopyNode(const Node& source, const ComponentRegistry& registry,
                                            CloneMap& copies) {
    std::unique_ptr<Node> node(new Node);
    copies[&source] = node.get();
    node->name = source.name;
    node->tag = source.tag;
    node->layer = source.layer;
    node->activeSelf = source.activeSelf;
    node->position = source.position;
    node->rotation = source.rotation;
    node->scale = source.scale;
    node->anchors = source.anchors;
    // The anchors were assigned without `SetAnchors`, so the counter that `AnchorPoint` checks its
    // kept fraction against is raised here. The pose needs no such step: a new node starts out
    // stale.
    Node::AnchorsChanged();
    for (const auto& original : source.components) {
        if (const auto* type = registry.Find(*original)) {
            Component& copy = node->Attach(type->create());
            copy.SetEnabled(original->IsEnabled());
            // Recorded for the field pass, which runs when the map is complete.
            copies[original.get()] = &copy;
        }
    }
    for (const auto& child : source.children) node->Adopt(CopyNode(*child, registry, copies));
    return node;
}

}  // namespace engine
