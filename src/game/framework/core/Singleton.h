#pragma once

#include <stdexcept>

#include "engine/World.h"
#include "game/Prelude.h"

namespace game {

/// A plain manager: one to a world, made at first use. It can own callbacks.
template <class T>
class Singleton : public Object {
public:
    static T& Instance() { return World::Current().Single<T>(); }
};

/// A second base for a component of which a world has at most one. Its `OnCreate` calls
/// `BecomeInstance`; the registration ends with the component.
template <class T>
class SceneSingleton {
public:
    /// Empty while there is none.
    static Ref<T> Existing() { return World::Current().Single<Slot>().instance; }
    /// Throws while there is none.
    static T& Instance() { return *World::Current().Single<Slot>().instance; }

protected:
    /// False when another one came first.
    bool BecomeInstance() {
        Ref<T>& instance = World::Current().Single<Slot>().instance;
        if (!instance) instance = static_cast<T*>(this);
        return instance.Get() == static_cast<T*>(this);
    }

private:
    struct Slot {
        Ref<T> instance;
    };
};

}  // namespace game
