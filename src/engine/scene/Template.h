#pragma once

#include <optional>

#include "engine/assets/Asset.h"
#include "engine/scene/Element.h"
#include "engine/scene/Node.h"

namespace engine {

/// A subtree that can be put into the scene any number of times. See docs/templates.md.
class Template : public Asset {
public:
    /// Throws when the text is not well-formed XML. The text is kept as it is until the first copy, or left
    /// in `file` when that holds the same bytes.
    explicit Template(std::string xml, const FileSlice& file = {});
    explicit Template(Element root) : root(std::move(root)) {}

    /// A new copy, named after the template's root, as the last child of `parent` or as a scene root.
    /// The creation hooks run before this returns, after the whole subtree is built.
    Node& Instantiate(Ref<Node> parent = {}) const;

private:
    // What the prototype is built from, until it is: most templates are never copied, and the text is about a
    // fifth of the size of its elements. Neither is needed once the prototype stands.
    mutable std::string xml;
    /// Where the text lies while it is left in its file, and a hash of it, which tells it again.
    mutable FileSlice packed;
    std::size_t textHash = 0;
    mutable std::optional<Element> root;
    /// Built at first use, when its assets have been loaded. A template of text keeps it from its second
    /// copy on: many are copied only once (the town's parts, the opening, most windows), and what their
    /// prototypes hold is several times the size of their text, which builds one again if asked.
    mutable std::unique_ptr<Node> prototype;
    mutable int copies = 0;
};

}  // namespace engine
