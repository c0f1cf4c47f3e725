#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Element.h"
#include "pack/expand/Value.h"

namespace pack {

/// The names that are known at one place of a source: its own, then those of the places around it.
class Scope {
public:
    /// Functions and styles see the names of the place that declares them, not of the one that uses them.
    struct Function {
        std::vector<std::string> arguments;
        std::string body;
        const Scope* home = nullptr;
    };
    struct Style {
        const engine::Element* source = nullptr;
        const Scope* home = nullptr;
    };

    explicit Scope(const Scope* outer = nullptr) : outer(outer) {}
    Scope(const Scope&) = delete;
    Scope& operator=(const Scope&) = delete;

    /// Null when the name is unknown.
    const Value* FindValue(std::string_view name) const { return Find(&Scope::values, name); }
    const Function* FindFunction(std::string_view name) const { return Find(&Scope::functions, name); }
    const Style* FindStyle(std::string_view name) const { return Find(&Scope::styles, name); }

    template <class T>
    using Names = std::map<std::string, T, std::less<>>;

    Names<Value> values;
    Names<Function> functions;
    Names<Style> styles;

private:
    template <class T>
    const T* Find(Names<T> Scope::*names, std::string_view name) const {
        for (const Scope* scope = this; scope != nullptr; scope = scope->outer) {
            const auto entry = (scope->*names).find(name);
            if (entry != (scope->*names).end()) return &entry->second;
        }
        return nullptr;
    }

    const Scope* outer;
};

}  // namespace pack
