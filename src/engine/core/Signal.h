#pragma once

#include <memory>
#include <vector>

#include "engine/core/Fault.h"

namespace engine {

/// A list of listeners. They may be added and cleared while it is being raised: a raise reaches
/// those that were listening when it began, each guarded on its own.
template <class... Args>
class Signal {
public:
    void Add(Callback<Args...> listener) {
        List& list = Own();
        std::erase_if(list, [](const auto& held) { return !held; });
        list.push_back(std::move(listener));
    }

    void Clear() { listeners.reset(); }

    void Raise(Args... args) const {
        // The raise holds the list as it began; a change meanwhile goes to a copy of it.
        const std::shared_ptr<List> held = listeners;
        if (!held) return;
        for (const auto& listener : *held) CallGuarded(listener, args...);
    }

private:
    using List = std::vector<Callback<Args...>>;

    /// The list, made this signal's own: one that a raise or a copy of the signal also holds is copied.
    List& Own() {
        if (!listeners) {
            listeners = std::make_shared<List>();
        } else if (listeners.use_count() > 1) {
            listeners = std::make_shared<List>(*listeners);
        }
        return *listeners;
    }

    std::shared_ptr<List> listeners;
};

}  // namespace engine
