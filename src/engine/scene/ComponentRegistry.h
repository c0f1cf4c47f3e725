#pragma once

#include <functional>
#include <map>
#include <typeindex>
#include <unordered_map>

#include "engine/assets/Asset.h"
#include "engine/scene/Element.h"
#include "engine/scene/FieldText.h"
#include "engine/scene/Node.h"

namespace engine {

/// Finds an asset that a template names, or throws.
using AssetResolver = std::function<std::shared_ptr<const Asset>(std::string_view path)>;

/// Maps each node and component of a subtree to its copy.
using CloneMap = std::unordered_map<const Object*, Object*>;

namespace detail {

template <class T>
void SetField(T& field, std::string_view text, Node&, const AssetResolver&) {
    ParseField(text, field);
}

template <class T>
void SetField(AssetPtr<T>& field, std::string_view path, Node&, const AssetResolver& assets) {
    const auto asset = path.empty() ? nullptr : assets(path);
    field = std::dynamic_pointer_cast<const T>(asset);
    if (asset && !field) throw std::invalid_argument(std::string(path) + " is no " + TypeName(typeid(T)));
}

template <class T>
void SetField(Ref<T>& field, std::string_view path, Node& holder, const AssetResolver&) {
    if constexpr (std::is_same_v<T, Node>) {
        field = holder.At(path);
    } else {
        field = holder.At<T>(path);
    }
}

template <class T>
void CopyField(const T& from, T& to, const CloneMap&) {
    to = from;
}

template <class T>
void CopyField(const Ref<T>& from, Ref<T>& to, const CloneMap& copies) {
    const auto copy = copies.find(from.Get());
    to = copy != copies.end() ? Ref<T>(static_cast<T*>(copy->second)) : from;
}

template <class T, class F>
void ForEachField(F&& visit) {
    namespace bd = boost::describe;
    if constexpr (bd::has_describe_members<T>::value) {
        boost::mp11::mp_for_each<bd::describe_members<T, bd::mod_any_access | bd::mod_inherited>>(visit);
    }
}

}  // namespace detail

/// The components that templates may name and that cloning copies, with their described fields.
///
/// A field is a value (see FieldText.h), an `AssetPtr` (written as its package path) or a `Ref`
/// (written as a path from the component's node). A component that takes child elements has
/// `void ReadChildren(const Element&)` and `void CopyChildren(const T&)`.
class ComponentRegistry {
public:
    struct Type {
        std::unique_ptr<Component> (*create)();
        /// False when there is no such field.
        bool (*setField)(Component&, std::string_view name, std::string_view text, const AssetResolver&);
        void (*copyFields)(const Component& from, Component& to, const CloneMap&);
        void (*readChildren)(Component&, const Element&) = nullptr;
    };

    /// Starts with the engine's own components.
    ComponentRegistry();

    /// Makes `T` known under its class name.
    template <class T>
    void Register() {
        Type type{[]() -> std::unique_ptr<Component> { return std::make_unique<T>(); }, &SetField<T>,
                  &CopyFields<T>};
        if constexpr (kReadsChildren<T>) {
            type.readChildren = [](Component& c, const Element& e) { static_cast<T&>(c).ReadChildren(e); };
        }
        Add(typeid(T), type);
    }

    const Type* Find(std::string_view name) const;
    const Type* Find(const Component& component) const;

private:
    template <class T>
    static constexpr bool kReadsChildren = requires(T& component, const Element& element) {
        component.ReadChildren(element);
    };

    template <class T>
    static bool SetField(Component& component, std::string_view name, std::string_view text,
                         const AssetResolver& assets) {
        bool found = false;
        detail::ForEachField<T>([&](auto field) {
            if (name != field.name) return;
            detail::SetField(static_cast<T&>(component).*field.pointer, text, component.GetNode(), assets);
            found = true;
        });
        return found;
    }

    template <class T>
    static void CopyFields(const Component& from, Component& to, const CloneMap& copies) {
        const auto& source = static_cast<const T&>(from);
        auto& target = static_cast<T&>(to);
        detail::ForEachField<T>(
            [&](auto field) { detail::CopyField(source.*field.pointer, target.*field.pointer, copies); });
        if constexpr (kReadsChildren<T>) target.CopyChildren(source);
    }

    void Add(const std::type_info& id, const Type& type);

    std::map<std::string, std::type_index, std::less<>> names;
    std::unordered_map<std::type_index, Type> types;
};

}  // namespace engine
