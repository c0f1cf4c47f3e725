#pragma once

#include <filesystem>
#include <functional>
#include <map>

#include "engine/scene/Element.h"
#include "pack/core/SourceError.h"
#include "pack/expand/Scope.h"

namespace pack {

/// Works out styles, inclusions, edits, repetitions, conditions and expressions (docs/templates.md).
/// It leaves all other elements as they are, so it serves templates, tables and sounds alike.
///
/// The `origin` of an element that came out of a style or an inclusion lists the way to it,
/// outermost first: "Home.xml:3 > buttons.xml:12".
class Expander {
public:
    /// `<include>` names files below `includeFolder`.
    explicit Expander(std::filesystem::path includeFolder = {}) : includeFolder(std::move(includeFolder)) {}

    /// Makes the styles, constants and functions of these files known to every source, in any order.
    void Share(const std::vector<std::filesystem::path>& files, Problems& problems);

    /// The root `<node>` of a template, with its parameters at their defaults.
    engine::Element ExpandTemplate(const std::filesystem::path& file);
    /// The root element of any other source.
    engine::Element ExpandFile(const std::filesystem::path& file);

private:
    using Element = engine::Element;

    /// How the expansion got here.
    struct Trail {
        std::string uses;  ///< The origins of the style uses and inclusions under way.
        int depth = 0;

        std::string Origin(const Element& source) const { return uses + source.origin; }
        Trail Through(const Element& use) const;
    };

    const Element& Source(const std::filesystem::path& file);

    void ExpandChildren(const Element& source, Element& parent, const Scope& outer, const Trail& trail);
    void Expand(const Element& source, Element& parent, Scope& scope, const Trail& trail);
    void Repeat(const Element& source, Element& parent, const Scope& scope, const Trail& trail);
    void Edit(const Element& source, Element& parent, const Scope& scope, const Trail& trail);
    void UseStyle(const Scope::Style& style, const Element& use, Element& parent, const Scope& scope,
                  const Trail& trail);
    Element Include(const std::filesystem::path& file, const Element& use, const Scope& scope,
                    const Trail& trail);
    /// The elements that a style or a template stands for, given the parameters that `use` sets.
    std::vector<Element> ExpandBody(const Scope::Style& definition, const Element& use, const Scope& scope,
                                    const Trail& trail);
    /// Gives `target` the children of `source`, and those of its attributes that `skip` does not claim.
    void Apply(const Element& source, Element& target, const Scope& scope, const Trail& trail,
               const std::function<bool(const std::string&)>& skip = {});

    std::filesystem::path includeFolder;
    std::map<std::filesystem::path, Element> sources;
    Scope shared;
};

}  // namespace pack
