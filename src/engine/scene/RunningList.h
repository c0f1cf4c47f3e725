#pragma once

#include <algorithm>
#include <iterator>
#include <vector>

#include "engine/World.h"

namespace engine {

/// The components of one kind that are running, in the order in which they were enabled. They enter
/// in `OnEnable` and leave in `OnDisable`, also while the list is being walked.
template <class T>
class RunningList {
public:
    static RunningList& Current() { return World::Current().Single<RunningList>(); }

    void Add(T& component) { members.push_back(&component); }
    /// Outside a walk the member goes at once, so that the list holds no gaps however long nothing walks
    /// it (the mesh renderers of a game that is not drawn). The latest to enter are searched first: they
    /// are those that come and go.
    void Remove(T& component) {
        const auto found = std::ranges::find(members.rbegin(), members.rend(), &component);
        if (found == members.rend()) return;
        if (walks == 0) {
            members.erase(std::next(found).base());
        } else {
            *found = nullptr;
        }
    }

    /// The member that entered last and is still running, or null: the last that a walk would visit.
    T* Last() const {
        const auto last = std::ranges::find_if(members.rbegin(), members.rend(),
                                               [](T* member) { return member != nullptr; });
        return last != members.rend() ? *last : nullptr;
    }

    /// Members that enter during the walk wait for the next one.
    template <class F>
    void ForEach(F&& visit) {
        if (walks == 0) std::erase(members, nullptr);
        const Walk walk(walks);
        for (std::size_t i = 0, count = members.size(); i < count; ++i) {
            if (members[i] != nullptr) visit(*members[i]);
        }
    }

private:
    struct Walk {
        explicit Walk(int& count) : count(++count) {}
        ~Walk() { --count; }
        int& count;
    };

    std::vector<T*> members;
    int walks = 0;
};

}  // namespace engine
