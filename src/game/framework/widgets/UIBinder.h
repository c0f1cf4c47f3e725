#pragma once

#include <map>

#include "engine/scene/Node.h"
#include "game/Prelude.h"

namespace game {

using WidgetMap = std::map<std::string, Ref<Node>, std::less<>>;

/// Files the descendants of `root` under `prefix` and their path from it. Of two with one path the
/// first counts, and the second's subtree is left out.
void MapWidgets(const Node& root, const std::string& prefix, WidgetMap& map);

/// Maps the descendants of a panel that is no window.
class UIBinder : public Component {
public:
    /// No `root` stands for its own node, as long as `path` is empty.
    void Bind(Ref<Node> root = {}, const std::string& path = {});

    WidgetMap elements;

private:
    void OnCreate() override { Bind(); }
};

}  // namespace game
