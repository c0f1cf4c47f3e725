#pragma once

#include <functional>
#include <map>

#include "game/framework/core/Singleton.h"
#include "game/framework/events/EventName.h"
#include "game/framework/events/Payload.h"

namespace game {

/// The event bus. A subscription ends with its owner, so nobody has to remove it to be safe.
///
///     EventMgr::Instance().AddListener(EventName::CAR_LEAVE, this, &Gate::OnCarLeave);
///     EventMgr::Instance().DispatchEvent(EventName::CAR_LEAVE, this);
class EventMgr : public Singleton<EventMgr> {
public:
    /// `handler` is a method of `owner` or a lambda. It takes nothing, or the payload as the type that
    /// it wants (see `Payload`). Adding it twice calls it twice.
    template <class Owner, class Handler>
    void AddListener(std::string_view name, Owner* owner, Handler handler) {
        Add(name, {{owner, Adapt(owner, handler)}, Identity(handler)});
    }

    /// Ends the last subscription of that method to `name`.
    template <class Method>
    void RemoveListener(std::string_view name, const Object* owner, Method method) {
        RemoveLast(name, owner, Identity(method));
    }
    /// Ends every subscription of `owner`: to one name, or to all.
    void RemoveListener(std::string_view name, const Object* owner);
    void RemoveListeners(const Object* owner);
    void RemoveAllListener() { dic.clear(); }

    /// Calls those who were subscribed when it began, in order. An exception reaches the caller.
    void DispatchEvent(std::string_view name, const Payload& payload = {});
    /// The same once this frame's work is done; at once in a world without a window manager.
    void DispatchAtEndOfFrame(std::string_view name, Payload payload = {});

    /// Of owners that are alive.
    int SubscriptionCount() const;

private:
    struct Subscription {
        Callback<const Payload&> call;
        std::string method;  ///< The bytes of the method pointer; empty for a lambda.
    };

    template <class Result, class Class, class Parameter>
    static Parameter ParameterOf(Result (Class::*)(Parameter));
    template <class Result, class Class, class Parameter>
    static Parameter ParameterOf(Result (Class::*)(Parameter) const);

    template <class Owner, class Handler>
    static std::function<void(const Payload&)> Adapt(Owner* owner, Handler handler) {
        return [owner, handler](const Payload& payload) {
            if constexpr (std::is_invocable_v<Handler>) {
                handler();
            } else if constexpr (!std::is_member_function_pointer_v<Handler>) {
                handler(payload.As<std::remove_cvref_t<decltype(ParameterOf(&Handler::operator()))>>());
            } else if constexpr (std::is_invocable_v<Handler, Owner*>) {
                (owner->*handler)();
            } else {
                (owner->*handler)(payload.As<std::remove_cvref_t<decltype(ParameterOf(handler))>>());
            }
        };
    }

    template <class Handler>
    static std::string Identity(const Handler& handler) {
        if constexpr (!std::is_member_function_pointer_v<Handler>) return {};
        return {reinterpret_cast<const char*>(&handler), sizeof handler};
    }

    void Add(std::string_view name, Subscription subscription);
    void RemoveLast(std::string_view name, const Object* owner, const std::string& method);

    std::map<std::string, std::vector<Subscription>, std::less<>> dic;
};

}  // namespace game
