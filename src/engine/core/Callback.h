#pragma once

#include <functional>
#include <memory>
#include <type_traits>

#include "engine/core/Object.h"

namespace engine {

/// Stands for the owner of a callback that captures nothing that can die before the world does.
struct NoOwner {};
inline constexpr NoOwner kNoOwner;

/// A function with an owner. When the owner is gone the call is dropped, so it may capture `this`:
///
///     button->AddListener({this, &SettingUI::OnMusic});
///     tween.OnComplete({this, [this, row] { Reveal(row); }});
///
/// Calling an empty callback does nothing, and a callback may replace itself while it runs.
template <class... Args>
class Callback {
public:
    Callback() = default;
    Callback(std::nullptr_t) {}

    template <std::invocable<Args...> F>
    Callback(Ref<Object> owner, F body) : owner(std::move(owner)), function(Share(std::move(body))) {}

    template <class Owner, class Method>
    requires std::is_member_function_pointer_v<Method> Callback(Owner* owner, Method method)
        : Callback(owner, [owner, method](Args... args) { (owner->*method)(std::forward<Args>(args)...); }) {}

    template <std::invocable<Args...> F>
    Callback(NoOwner, F body) : function(Share(std::move(body))), owned(false) {}

    /// Whether a call would reach anything.
    explicit operator bool() const { return function && (!owned || owner); }

    void operator()(Args... args) const {
        if (!*this) return;
        const auto running = function;
        (*running)(std::forward<Args>(args)...);
    }

    const Ref<Object>& Owner() const { return owner; }

private:
    using Function = std::function<void(Args...)>;

    static std::shared_ptr<const Function> Share(Function body) {
        return std::make_shared<const Function>(std::move(body));
    }

    Ref<Object> owner;
    std::shared_ptr<const Function> function;
    bool owned = true;
};

using Action = Callback<>;

}  // namespace engine
