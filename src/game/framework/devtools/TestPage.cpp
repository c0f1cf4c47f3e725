/*
 * Fills the page's fields from the binder's elements, matching each widget's name to a field and
 * its type.
 */
#include "game/framework/devtools/TestPage.h"

#include <boost/algorithm/string/predicate.hpp>

#include "engine/scene/ComponentRegistry.h"
#include "game/framework/widgets/UIBinder.h"

namespace game {
namespace {

// Leaves the field untouched when the type differs; case does not matter. A `Node` is the widget
// itself, while other types are looked up as its components.
template <class T>
void BindIfOfType(Ref<T>& field, Node& widget, std::string_view typeKey) {
    if (!boost::iequals(typeKey, TypeName(typeid(T)))) return;
    if constexpr (std::is_same_v<T, Node>) {
        field = widget;
    } else {
        field = widget.Get<T>();
    }
}

}  // namespace

void TestPage::OnCreate() {
    UIBinder& binder = GetNode().GetOrAdd<UIBinder>();
    binder.Bind();
    for (const auto& entry : binder.elements) {
        Node& widget = *entry.second;
        const auto parts = SplitFields(widget.name, '@');
        // "huan@Button" splits into field and type; a name without "@" is not meant for binding.
        if (parts.size() < 2) continue;
        std::string fieldName(parts[0]);
        // Spaces are dropped, so "hu an@Button" still finds `huan`.
        std::erase(fieldName, ' ');
        engine::detail::ForEachField<TestPage>([&](auto field) {
            if (fieldName == field.name) BindIfOfType(this->*field.pointer, widget, parts[1]);
        });
    }
}

}  // namespace game
