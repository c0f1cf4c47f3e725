#pragma once

#include <concepts>
#include <cstddef>
#include <string>
#include <typeinfo>
#include <utility>

namespace engine {

namespace detail {

/// Outlives its object for as long as a handle remains. Main thread only.
struct Liveness {
    int holders = 1;
    bool alive = true;
};

void Free(Liveness* liveness);

inline void Release(Liveness* liveness) {
    if (liveness != nullptr && --liveness->holders == 0) Free(liveness);
}

[[noreturn]] void ThrowEmptyRef(const std::type_info& pointerType, bool destroyed);

}  // namespace detail

/// The readable name of a type, without its namespaces.
std::string TypeName(const std::type_info& type);

/// Anything that a `Ref` can point at and that can own a callback or a tween.
class Object {
public:
    Object() = default;
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object();

    /// False once the object has been destroyed, although its memory lasts until the frame ends.
    bool IsAlive() const { return liveness->alive; }

    /// How a fault report names this object.
    virtual std::string Describe() const;

protected:
    void MarkDestroyed() { liveness->alive = false; }

private:
    template <class>
    friend class Ref;

    detail::Liveness* liveness = new detail::Liveness;
};

/// A checked handle: it tests false once its object is destroyed, and throws when followed then.
/// `T` may be incomplete wherever a handle is only stored, copied or tested.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}

    template <class U>
    requires std::convertible_to<U*, T*> Ref(U* target)
        : Ref(target, target != nullptr ? static_cast<const Object*>(target)->liveness : nullptr) {}

    template <class U>
    requires std::convertible_to<U*, T*> Ref(U& target) : Ref(&target) {}

    template <class U>
    requires(!std::same_as<U, T> && std::convertible_to<U*, T*>) Ref(const Ref<U>& other)
        : Ref(other.Get(), other.liveness) {}

    Ref(const Ref& other) : Ref(other.object, other.liveness) {}
    Ref(Ref&& other) noexcept
        : object(std::exchange(other.object, nullptr)), liveness(std::exchange(other.liveness, nullptr)) {}
    ~Ref() { detail::Release(liveness); }

    Ref& operator=(Ref other) noexcept {
        std::swap(object, other.object);
        std::swap(liveness, other.liveness);
        return *this;
    }

    explicit operator bool() const { return liveness != nullptr && liveness->alive; }

    /// The object, or null when there is none any more. Not to be kept beyond the frame.
    T* Get() const { return *this ? object : nullptr; }
    T* operator->() const { return &**this; }
    T& operator*() const {
        if (!*this) detail::ThrowEmptyRef(typeid(T*), liveness != nullptr);
        return *object;
    }

    /// The same object as a derived type; empty when it is not one.
    template <class U>
    Ref<U> As() const {
        return dynamic_cast<U*>(Get());
    }

    /// Handles of destroyed objects equal each other and the empty handle.
    friend bool operator==(const Ref& a, const Ref& b) { return a.Get() == b.Get(); }

private:
    template <class>
    friend class Ref;

    Ref(T* target, detail::Liveness* shared) : object(target), liveness(shared) {
        if (liveness != nullptr) ++liveness->holders;
    }

    T* object = nullptr;
    detail::Liveness* liveness = nullptr;
};

}  // namespace engine
