/*
 * Expands source trees into plain element trees. `ExpandFile` and `ExpandTemplate` fetch a parsed
 * source, then `Apply` and `ExpandChildren` walk it and `Expand` picks the treatment of each
 * child: declare, repeat, test, edit, include, use a style or copy. Results gather in a parent
 * element through `Append`, while names live in a chain of `Scope`s that ends in `shared`. Call
 * `Share` before expanding sources that rely on shared names. A `Trail` goes down with the calls,
 * to give origins and to stop endless nesting.
 */
#include "pack/expand/Expander.h"

#include <fmt/format.h>

#include <cmath>

#include "engine/scene/FieldText.h"
#include "pack/core/Elements.h"
#include "pack/core/Files.h"
#include "pack/expand/Expression.h"

namespace pack {
namespace {

using engine::Element;

// Limits how deep style uses and inclusions may nest, so that one that reaches itself ends in an
// error and not in a stack overflow.
constexpr int kDeepestUse = 40;
// Applies to one counted `<repeat>`, and keeps its count well within the `int` that runs over it.
constexpr double kMostRepeats = 100'000;

// The capital letter alone decides, and with it whether `Append` merges an element or adds
// another.
bool IsComponent(const Element& element) {
    return element.name[0] >= 'A' && element.name[0] <= 'Z';
}

// The attributes of a definition are its parameters with their defaults. `name` is left out, so a
// `name` on the use goes to the element that is made.
bool IsParameter(const Element& definition, const std::string& name) {
    return name != "name" && definition.attributes.contains(name);
}

/// For attributes that are expressions even without `${...}`.
Value EvaluateAttribute(const Element& element, const std::string& name, const Scope& scope) {
    const std::string& text = Attribute(element, name);
    const Value value = Interpolate(text, scope);
    // A lone `${...}` is already worked out. Evaluating its result again would take a text such as
    // Home for the name of a value. Otherwise "n + ${k}" with k = 2 becomes "n + 2" and is
    // evaluated below.
    if (text.starts_with("${") && text.find('}') == text.size() - 1) return value;
    return Evaluate(value.Text(), scope);
}

/// A second component of one type changes the first.
void Append(Element& parent, Element child) {
    // An element that is no component gets `end` here and is thus added as a new child, even
    // beside one of the same name.
    const auto first = IsComponent(child) ? std::ranges::find(parent.children, child.name, &Element::name)
                                          : parent.children.end();
    if (first == parent.children.end()) {
        parent.children.push_back(std::move(child));
        return;
    }
    // Later attributes win and the others stay: color="red" size="2" followed by color="blue"
    // leaves color="blue" size="2". Children add up, and the origin becomes that of the latest
    // change.
    for (auto& [name, value] : child.attributes) first->attributes[name] = std::move(value);
    std::ranges::move(child.children, std::back_inserter(first->children));
    first->origin = std::move(child.origin);
}

template <class T>
void DeclareOnce(Scope::Names<T>& names, const Element& source, T meaning) {
    const std::string& name = Attribute(source, "name");
    // Looks just at the map it is given, so a name from an outer scope does not count as a
    // duplicate.
    if (!names.emplace(name, std::move(meaning)).second) {
        throw std::invalid_argument(fmt::format("the {} {} is declared twice", source.name, name));
    }
}

/// False when the element is no declaration.
bool Declare(const Element& source, Scope& scope) {
    if (source.name == "const") {
        AllowOnly(source, {"name", "value"});
        // A constant is worked out now, so the names it uses must be declared before it.
        DeclareOnce(scope.values, source, Interpolate(Attribute(source, "value"), scope));
    } else if (source.name == "function") {
        AllowOnly(source, {"name", "of", "value"});
        const auto arguments = engine::SplitFields(Attribute(source, "of"), ' ');
        // The body is kept as text and worked out at each call, in a scope below the one that
        // declares it. The pointer to `scope` holds because the function is stored in that same
        // scope.
        DeclareOnce(
            scope.functions, source,
            Scope::Function{{arguments.begin(), arguments.end()}, Attribute(source, "value"), &scope});
    } else if (source.name == "style") {
        // Keeps a pointer into the parsed source, which `sources` holds on to. Attributes are not
        // checked, since any but `name` is a parameter.
        DeclareOnce(scope.styles, source, Scope::Style{&source, &scope});
    } else {
        return false;
    }
    return true;
}

}  // namespace

// The trail for the content of a style or template that `use` brings in. From "Home.xml:3" it
// makes the prefix "Home.xml:3 > ". The blank use of `ExpandTemplate` has no origin and adds no
// prefix, but still counts as one level.
Expander::Trail Expander::Trail::Through(const Element& use) const {
    if (depth >= kDeepestUse) throw SourceError(use.origin, fmt::format("<{}> holds itself", use.name));
    return {use.origin.empty() ? uses : Origin(use) + " > ", depth + 1};
}

// Gathers the declarations of all files first and then declares them in rounds. A file that cannot
// be read is noted in `problems`, and the rest go on.
void Expander::Share(const std::vector<std::filesystem::path>& files, Problems& problems) {
    std::vector<const Element*> waiting;
    for (const auto& file : files) {
        problems.Try(file, [&] {
            for (const Element& child : Source(file).children) waiting.push_back(&child);
        });
    }
    const auto declare = [this](const Element* source, Problems& notes) {
        return notes.Try(source->origin, [&] {
            if (Declare(*source, shared)) return;
            throw std::invalid_argument(fmt::format("<{}> is no style, const or function", source->name));
        });
    };
    // A constant may need one from a later file, so go round while that helps.
    Problems passing;
    // If a needs b from a later file, the first round declares b, the second a, and the third
    // finds nothing more to do and ends the loop. Failures go to `passing`, which is dropped, as a
    // later round may still succeed.
    while (std::erase_if(waiting, [&](const Element* source) { return declare(source, passing); }) > 0) {
    }
    // What is left cannot be declared, such as a duplicate or a constant with an unknown name.
    // Trying once more puts the message into the caller's `problems`.
    for (const Element* source : waiting) declare(source, problems);
}

Element Expander::ExpandTemplate(const std::filesystem::path& file) {
    // The blank use sets no attributes, so each parameter falls back to its default.
    return At(file, [&] { return Include(file, Element{}, shared, Trail{}); });
}

Element Expander::ExpandFile(const std::filesystem::path& file) {
    const Element& source = Source(file);
    Element root{.name = source.name, .origin = source.origin};
    At(source.origin, [&] { Apply(source, root, shared, Trail{}); });
    return root;
}

const Element& Expander::Source(const std::filesystem::path& file) {
    const auto known = sources.find(file);
    // Each file is parsed once. Map entries stay in place when others are added, which the
    // references returned here and the pointers in styles rely on. A file that fails to parse is
    // not stored. No lock guards the map, so an `Expander` serves one thread at a time.
    return known != sources.end() ? known->second : sources.emplace(file, ReadXml(file)).first->second;
}

void Expander::ExpandChildren(const Element& source, Element& parent, const Scope& outer,
                              const Trail& trail) {
    // Declarations among these children reach later siblings and what lies below them, and end
    // with this call. Each turn of a `<repeat>` can therefore declare the same constant anew.
    Scope scope(&outer);
    for (const Element& child : source.children) {
        // The innermost failure gets its place here; the `At` calls further out pass a
        // `SourceError` on as it is.
        At(trail.Origin(child), [&] { Expand(child, parent, scope, trail); });
    }
}

void Expander::Expand(const Element& source, Element& parent, Scope& scope, const Trail& trail) {
    // Declarations and the fixed names below come before the style lookup, so a style called "if"
    // or "repeat" is never used.
    if (Declare(source, scope)) return;

    if (source.name == "repeat") {
        Repeat(source, parent, scope, trail);
    } else if (source.name == "if") {
        AllowOnly(source, {"test"});
        // The children land in the parent itself, and no element stands for the `<if>`.
        if (EvaluateAttribute(source, "test", scope).IsTrue()) ExpandChildren(source, parent, scope, trail);
    } else if (source.name == "edit") {
        Edit(source, parent, scope, trail);
    } else if (source.name == "include") {
        const std::string name = Interpolate(Attribute(source, "src"), scope).Text();
        Append(parent, Include(includeFolder / (name + ".xml"), source, scope, trail));
    } else if (const Scope::Style* style = scope.FindStyle(source.name)) {
        UseStyle(*style, source, parent, scope, trail);
    } else {
        Element element{.name = source.name, .origin = trail.Origin(source)};
        Apply(source, element, scope, trail);
        Append(parent, std::move(element));
    }
}

void Expander::Repeat(const Element& source, Element& parent, const Scope& scope, const Trail& trail) {
    // Holds the loop variable, which each turn overwrites.
    Scope turn(&scope);
    const auto expandWith = [&](Value value) {
        turn.values[Attribute(source, "var")] = std::move(value);
        ExpandChildren(source, parent, turn, trail);
    };
    if (const std::string* list = FindAttribute(source, "in")) {
        AllowOnly(source, {"var", "in"});
        const std::string words = Interpolate(*list, scope).Text();
        for (const std::string_view word : engine::SplitFields(words, ' ')) expandWith(std::string(word));
        return;
    }
    AllowOnly(source, {"var", "from", "to"});
    const double from = EvaluateAttribute(source, "from", scope).Number();
    // Both ends count: from 1 to 3 gives floor(2) + 1 = 3 turns, and 0 to 2.5 gives 0, 1, 2. From
    // 3 to 1 gives -1, so no turn.
    const double count = std::floor(EvaluateAttribute(source, "to", scope).Number() - from) + 1;
    // Written as a negation so that NaN is refused too, since a comparison with NaN is false.
    if (!(count <= kMostRepeats)) throw std::invalid_argument("too many repetitions");
    // Adding `i` to the start each time keeps rounding errors from piling up.
    for (int i = 0; i < count; ++i) expandWith(from + i);
}

void Expander::Edit(const Element& source, Element& parent, const Scope& scope, const Trail& trail) {
    const std::string path = Interpolate(Attribute(source, "path"), scope).Text();
    Element* holder = nullptr;
    Element* target = &parent;
    for (const std::string_view step : engine::SplitFields(path, '/')) {
        if (step == ".") continue;
        const auto child = std::ranges::find_if(target->children, [&](const Element& element) {
            const std::string* name = FindAttribute(element, "name");
            return element.name == "node" && name != nullptr && *name == step;
        });
        if (child == target->children.end())
            throw std::invalid_argument(fmt::format("no node {} to edit", path));
        // `holder` stays one step behind: after "Panel/Title" it is Panel and `target` is Title.
        // It remains null when the path leads nowhere, as with ".".
        holder = std::exchange(target, &*child);
    }

    const std::string* remove = FindAttribute(source, "remove");
    if (remove != nullptr && Interpolate(*remove, scope).IsTrue()) {
        if (holder == nullptr) throw std::invalid_argument("a node cannot remove itself");
        // `target` lies in the contiguous `children` of `holder`, so the pointer difference is its
        // index.
        holder->children.erase(holder->children.begin() + (target - holder->children.data()));
        return;
    }
    Apply(source, *target, scope, trail,
          [](const std::string& name) { return name == "path" || name == "remove"; });
}

void Expander::UseStyle(const Scope::Style& style, const Element& use, Element& parent, const Scope& scope,
                        const Trail& trail) {
    const auto isParameter = [&](const std::string& name) { return IsParameter(*style.source, name); };
    std::vector<Element> roots = ExpandBody(style, use, scope, trail);
    // With one root, the use's other attributes and its children are laid over it and win over
    // what the style set.
    if (roots.size() == 1) {
        Apply(use, roots.front(), scope, trail, isParameter);
    } else if (!roots.empty()) {
        // With several roots there is no telling which one is meant. Applying the use to a scratch
        // element shows whether it adds anything; children that expand to nothing, such as a
        // constant or a false `<if>`, still pass.
        Element extras{.name = use.name};
        Apply(use, extras, scope, trail, isParameter);
        if (!extras.attributes.empty() || !extras.children.empty()) {
            throw std::invalid_argument(
                fmt::format("<{}> stands for several elements, so it takes only its parameters", use.name));
        }
    }
    for (Element& root : roots) Append(parent, std::move(root));
}

Element Expander::Include(const std::filesystem::path& file, const Element& use, const Scope& scope,
                          const Trail& trail) {
    const Element& definition = Source(file);
    if (definition.name != "template") throw SourceError(definition.origin, "expected <template>");
    // The body's home is `shared` and not `scope`, so a template sees nothing of the place that
    // includes it except the parameters it is given.
    std::vector<Element> roots = ExpandBody({&definition, &shared}, use, scope, trail);
    if (roots.size() != 1 || roots.front().name != "node") {
        throw SourceError(definition.origin,
                          "a template holds exactly one <node>, or a style that makes one");
    }
    Element root = std::move(roots.front());
    // Set before `Apply`, so a `name` on the use replaces it. Button.xml gives the name Button.
    if (!root.attributes.contains("name")) root.attributes["name"] = file.stem();
    // `src` and the parameters have done their work and must not end up on the node.
    Apply(use, root, scope, trail,
          [&](const std::string& name) { return name == "src" || IsParameter(definition, name); });
    return root;
}

std::vector<Element> Expander::ExpandBody(const Scope::Style& definition, const Element& use,
                                          const Scope& scope, const Trail& trail) {
    // Hangs below the scope where the definition was made, not below the caller's.
    Scope inside(definition.home);
    for (const auto& [name, fallback] : definition.source->attributes) {
        if (!IsParameter(*definition.source, name)) continue;
        const std::string* given = FindAttribute(use, name);
        // A given value is worked out with the caller's names. A default is worked out with the
        // definition's names and the parameters set so far.
        Value value = given != nullptr ? Interpolate(*given, scope) : Interpolate(fallback, inside);
        inside.values[name] = std::move(value);
    }
    Element body;
    ExpandChildren(*definition.source, body, inside, trail.Through(use));
    return std::move(body.children);
}

// Order matters here: plain attributes first, then children, then shorthands. Attributes already
// on `target` are overwritten, which is how uses and edits change what was made before.
void Expander::Apply(const Element& source, Element& target, const Scope& scope, const Trail& trail,
                     const std::function<bool(const std::string&)>& skip) {
    std::vector<Element> shorthands;
    for (const auto& [name, text] : source.attributes) {
        if (skip && skip(name)) continue;
        std::string value = Interpolate(text, scope).Text();
        // Image.color="red" becomes an element Image with color="red". The first dot splits the
        // name.
        if (const std::size_t dot = name.find('.'); dot != std::string::npos) {
            shorthands.push_back({.name = name.substr(0, dot),
                                  .attributes = {{name.substr(dot + 1), std::move(value)}},
                                  .origin = trail.Origin(source)});
        } else {
            target.attributes[name] = std::move(value);
        }
    }
    ExpandChildren(source, target, scope, trail);
    // Coming last, a shorthand wins over the same attribute of a component among the children.
    // `Append` merges several shorthands for one component.
    for (Element& component : shorthands) Append(target, std::move(component));
}

}  // namespace pack
