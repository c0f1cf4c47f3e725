#pragma once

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
    void Remove(T& component) { std::ranges::replace(members, &component, static_cast<T*>(nullptr)); }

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
