#pragma once

#include <optional>
#include <string_view>
#include <tuple>
#include <type_traits>

#include "game/Prelude.h"

namespace game {

/// A name on the event bus together with the type of what its events carry: `void` for nothing, an
/// optional for an event that may come with or without a value, a `Ref` for an object. The type is
/// part of the name, so that a dispatch or a listener of another type does not compile.
template <class T = void>
struct Event {
    static_assert(!std::is_reference_v<T> && !std::is_pointer_v<T> && !std::is_const_v<T>,
                  "an event carries its own copy of a value: name a plain type or a Ref");

    using Payload = T;

    std::string_view name;

    constexpr operator std::string_view() const { return name; }
};

namespace detail {

template <class T>
inline constexpr bool kIsOptional = false;
template <class T>
inline constexpr bool kIsOptional<std::optional<T>> = true;

/// What a handler's one parameter may be for a payload `T`: `T` by value or by const reference, and for
/// an object also a reference to it.
template <class Parameter, class T>
struct TakesPayload : std::bool_constant<std::is_same_v<std::remove_cvref_t<Parameter>, T> &&
                                         (!std::is_reference_v<Parameter> ||
                                          std::is_const_v<std::remove_reference_t<Parameter>>)> {};
template <class Parameter, class U>
struct TakesPayload<Parameter, Ref<U>>
    : std::bool_constant<
          (std::is_same_v<std::remove_cvref_t<Parameter>, Ref<U>> &&
           (!std::is_reference_v<Parameter> || std::is_const_v<std::remove_reference_t<Parameter>>)) ||
          (std::is_lvalue_reference_v<Parameter> && std::is_same_v<std::remove_cvref_t<Parameter>, U>)> {};

/// The parameters of a method, or of a lambda's call; empty for anything else.
template <class Method>
struct MethodSignature {};
template <class Result, class Class, class... Parameters>
struct MethodSignature<Result (Class::*)(Parameters...)> {
    using Owner = Class;
    static constexpr std::size_t kArity = sizeof...(Parameters);
    using First = std::tuple_element_t<0, std::tuple<Parameters..., void>>;
};
template <class Result, class Class, class... Parameters>
struct MethodSignature<Result (Class::*)(Parameters...) const>
    : MethodSignature<Result (Class::*)(Parameters...)> {};

template <class Handler, class = void>
struct Signature : MethodSignature<Handler> {};
template <class Handler>
struct Signature<Handler, std::void_t<decltype(&Handler::operator())>>
    : MethodSignature<decltype(&Handler::operator())> {};

}  // namespace detail

/// A handler for events of `T` that `owner` keeps: a method of the owner or a lambda, taking nothing,
/// or the payload as `T` (for an object also as a reference to it).
template <class Handler, class Owner, class T>
concept EventHandler = requires {
    typename detail::Signature<Handler>::Owner;
}
&&(!std::is_member_function_pointer_v<Handler> ||
   std::is_convertible_v<
       Owner*, typename detail::Signature<Handler>::
                   Owner*>)&&(detail::Signature<Handler>::kArity == 0 ||
                              (!std::is_void_v<T> && detail::Signature<Handler>::kArity == 1 &&
                               detail::TakesPayload<typename detail::Signature<Handler>::First, T>::value));

/// What a dispatch of `T` may be handed: a value that becomes a `T` without narrowing.
template <class Sent, class T>
concept EventPayload = !std::is_void_v<T> && std::convertible_to<Sent, T> && requires(Sent && sent) {
    T{std::forward<Sent>(sent)};
};

/// Whether an event of `T` may be dispatched with nothing: it carries nothing or an optional.
template <class T>
concept EventWithoutPayload = std::is_void_v<T> || detail::kIsOptional<T>;

}  // namespace game
