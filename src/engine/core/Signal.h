#pragma once

#include <vector>

#include "engine/core/Fault.h"

namespace engine {

/// A list of listeners. They may be added and cleared while it is being raised: a raise reaches
/// those that were listening when it began, each guarded on its own.
template <class... Args>
class Signal {
public:
    void Add(Callback<Args...> listener) {
        std::erase_if(listeners, [](const auto& held) { return !held; });
        listeners.push_back(std::move(listener));
    }

    void Clear() { listeners.clear(); }

    void Raise(Args... args) const {
        const auto snapshot = listeners;
        for (const auto& listener : snapshot) CallGuarded(listener, args...);
    }

private:
    std::vector<Callback<Args...>> listeners;
};

}  // namespace engine
