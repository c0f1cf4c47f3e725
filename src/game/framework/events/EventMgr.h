#pragma once

#include <functional>
#include <map>
#include <typeindex>

#include "game/framework/core/Singleton.h"
#include "game/framework/events/EventName.h"

namespace engine {
class Component;
}

namespace game {

/// The event bus. Each name carries one payload type (see `EventName`), so a dispatch or a handler of
/// another type does not compile. A subscription ends with its owner, so nobody has to remove it to be
/// safe.
///
///     EventMgr::Instance().AddListener(EventName::CAR_LEAVE, this, &Gate::OnCarLeave);
///     EventMgr::Instance().DispatchEvent(EventName::CAR_LEAVE, this);
///     EventMgr::Instance().DispatchEvent(EventName::UPDATE_POPULARITY);
class EventMgr : public Singleton<EventMgr> {
public:
    /// `handler` is a method of `owner` or a lambda. It takes nothing, or the payload (see `Event`).
    /// Adding it twice calls it twice.
    template <class T, class Owner, EventHandler<Owner, T> Handler>
    void AddListener(const Event<T>& event, Owner* owner, Handler handler) {
        std::string method = Identity(handler);
        Add(KeyOf(event), {{owner, Adapt<T>(owner, std::move(handler))}, std::move(method)});
    }

    /// Ends the last subscription of that method to `event`.
    template <class T, class Method>
    requires std::is_member_function_pointer_v<Method>
    void RemoveListener(const Event<T>& event, const Object* owner, Method method) {
        RemoveLast(KeyOf(event), owner, Identity(method));
    }
    /// Ends every subscription of `owner`: to one event, or to all.
    template <class T>
    void RemoveListener(const Event<T>& event, const Object* owner) {
        RemoveOwner(KeyOf(event), owner);
    }
    void RemoveListeners(const Object* owner);
    void RemoveAllListener() {
        dic.clear();
        ++removals;
    }

    /// Calls those who were subscribed when it began, in order, but none whose subscription has ended
    /// meanwhile. An exception reaches the caller. An event that carries an optional may be sent without a
    /// value.
    template <class T>
    requires EventWithoutPayload<T>
    void DispatchEvent(const Event<T>& event) {
        if constexpr (std::is_void_v<T>) {
            Dispatch(KeyOf(event), nullptr);
        } else {
            DispatchEvent(event, T());
        }
    }
    template <class T, EventPayload<T> Sent>
    void DispatchEvent(const Event<T>& event, Sent&& payload) {
        const T copy(std::forward<Sent>(payload));
        Dispatch(KeyOf(event), &copy);
    }

    /// The same once this frame's work is done, with a copy of the payload taken now; at once in a world
    /// without a window manager.
    template <class T>
    requires EventWithoutPayload<T>
    void DispatchAtEndOfFrame(const Event<T>& event) {
        Defer([event] { Instance().DispatchEvent(event); });
    }
    template <class T, EventPayload<T> Sent>
    void DispatchAtEndOfFrame(const Event<T>& event, Sent&& payload) {
        Defer([event, copy = T(std::forward<Sent>(payload))] { Instance().DispatchEvent(event, copy); });
    }
    /// The window manager hands itself over when it starts: its tasks wait for the frame's end.
    void RunLateDispatchesOn(Component& windows);

    /// Of owners that are alive.
    int SubscriptionCount() const;

private:
    /// A name with its payload type: two events that shared a name but not a type would not meet.
    struct Key {
        std::string_view name;
        std::type_index payload;
    };
    struct StoredKey {
        std::string name;
        std::type_index payload;
    };
    struct KeyOrder {
        using is_transparent = void;
        template <class A, class B>
        bool operator()(const A& a, const B& b) const {
            using Plain = std::pair<std::string_view, std::type_index>;
            return Plain(a.name, a.payload) < Plain(b.name, b.payload);
        }
    };

    struct Subscription {
        Callback<const void*> call;  ///< Given the payload, of the key's type; null for none.
        std::string method;          ///< The bytes of the method pointer; empty for a lambda.
        std::uint64_t serial = 0;    ///< Rises with each subscription, so it tells equal ones apart.
    };

    template <class T>
    static Key KeyOf(const Event<T>& event) {
        return {event.name, typeid(T)};
    }

    template <class T, class Owner, class Handler>
    static std::function<void(const void*)> Adapt(Owner* owner, Handler handler) {
        return [owner, handler](const void* payload) {
            using Signature = detail::Signature<Handler>;
            if constexpr (Signature::kArity == 0) {
                if constexpr (std::is_member_function_pointer_v<Handler>) {
                    (owner->*handler)();
                } else {
                    handler();
                }
            } else {
                const T& value = *static_cast<const T*>(payload);
                if constexpr (std::is_member_function_pointer_v<Handler>) {
                    (owner->*handler)(Pass<typename Signature::First>(value));
                } else {
                    handler(Pass<typename Signature::First>(value));
                }
            }
        };
    }

    /// The payload as a handler's parameter: itself, or the object that a `Ref` leads to.
    template <class Parameter, class T>
    static decltype(auto) Pass(const T& value) {
        if constexpr (std::is_same_v<std::remove_cvref_t<Parameter>, T>) {
            return (value);
        } else {
            return *value;
        }
    }

    template <class Handler>
    static std::string Identity(const Handler& handler) {
        if constexpr (!std::is_member_function_pointer_v<Handler>) return {};
        return {reinterpret_cast<const char*>(&handler), sizeof handler};
    }

    void Add(const Key& key, Subscription subscription);
    void RemoveLast(const Key& key, const Object* owner, const std::string& method);
    void RemoveOwner(const Key& key, const Object* owner);
    void Dispatch(const Key& key, const void* payload);
    bool IsSubscribed(const Key& key, std::uint64_t serial) const;
    static void Defer(std::function<void()> dispatch);

    std::map<StoredKey, std::vector<Subscription>, KeyOrder> dic;
    Ref<Component> lateDispatcher;
    std::uint64_t lastSerial = 0;
    /// Counts the calls that may have ended subscriptions, so that a dispatch looks them up only then.
    std::uint64_t removals = 0;
};

}  // namespace game
