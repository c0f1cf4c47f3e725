#pragma once

#include <any>
#include <type_traits>

#include "game/Prelude.h"

namespace game {

/// What travels with an event: nothing, or its own copy of one value. A number may be read as any
/// kind of number, a text as `std::string`, and an object (`this`, a reference or a `Ref`) as a `Ref`
/// or reference to any of its classes. Everything else is read as the type that it was sent as.
class Payload {
public:
    Payload() = default;
    Payload(std::nullptr_t) {}

    template <class T>
    Payload(const Ref<T>& object) : value(Ref<Object>(object)) {}

    template <class T>
    requires(!std::is_same_v<std::decay_t<T>, Payload>) Payload(T&& sent) {
        using Plain = std::decay_t<T>;
        if constexpr (std::is_integral_v<Plain>) {
            value = static_cast<std::int64_t>(sent);
        } else if constexpr (std::is_floating_point_v<Plain>) {
            value = static_cast<double>(sent);
        } else if constexpr (std::is_convertible_v<T, std::string_view>) {
            value = std::string(sent);
        } else if constexpr (std::is_convertible_v<T, Ref<Object>>) {
            value = Ref<Object>(sent);
        } else {
            static_assert(!std::is_pointer_v<Plain>, "a payload owns its value: send a copy or a shared_ptr");
            value = Plain(std::forward<T>(sent));
        }
    }

    bool IsEmpty() const { return !value.has_value(); }

    /// Throws when it holds something else, except that a `Ref` is then empty.
    template <class T>
    decltype(auto) As() const {
        if constexpr (std::is_same_v<T, Payload>) {
            return *this;
        } else if constexpr (std::is_arithmetic_v<T>) {
            const auto* real = std::any_cast<double>(&value);
            return real != nullptr ? static_cast<T>(*real) : static_cast<T>(Held<std::int64_t>());
        } else if constexpr (std::is_same_v<T, std::string_view>) {
            return Held<std::string>();
        } else if constexpr (std::is_base_of_v<Object, T>) {
            return *AsRef(std::type_identity<Ref<T>>());
        } else if constexpr (requires { AsRef(std::type_identity<T>()); }) {
            return AsRef(std::type_identity<T>());
        } else {
            return Held<T>();
        }
    }

private:
    template <class T>
    const T& Held() const {
        const T* held = std::any_cast<T>(&value);
        if (held == nullptr) ThrowMismatch(typeid(T));
        return *held;
    }

    template <class T>
    Ref<T> AsRef(std::type_identity<Ref<T>>) const {
        const auto* object = std::any_cast<Ref<Object>>(&value);
        return object != nullptr ? object->template As<T>() : Ref<T>();
    }

    [[noreturn]] void ThrowMismatch(const std::type_info& wanted) const;

    std::any value;
};

}  // namespace game
