/*
 * Walks a node tree depth first and files each node under its path, so "Icon" below "Top" becomes
 * "Top/Icon".
 */
#include "game/framework/widgets/UIBinder.h"

namespace game {

void MapWidgets(const Node& root, const std::string& prefix, WidgetMap& map) {
    for (int i = 0; i < root.ChildCount(); ++i) {
        Node& child = root.Child(i);
        const auto [entry, isFirst] = map.try_emplace(prefix + child.name, child);
        if (isFirst && child.ChildCount() > 0) MapWidgets(child, entry->first + '/', map);
    }
}

// `path` goes before the names as it stands, with no slash added.
void UIBinder::Bind(Ref<Node> root, const std::string& path) {
    if (!root && path.empty()) root = GetNode();
    if (root) MapWidgets(*root, path, elements);
}

}  // namespace game
