#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Signal.h"
#include "engine/core/Time.h"

namespace engine {

struct Platform;

/// One run of a game: its scene, clocks, chance and singletons. At most one exists at a time, and
/// destroying it leaves nothing behind. That runs no hook, like a crash; call `Quit` first.
class World {
public:
    World(Platform platform, std::uint64_t seed);
    World(const World&) = delete;
    World& operator=(const World&) = delete;
    ~World();

    static World& Current();
    static bool Exists();

    /// Plays one frame, `elapsed` real seconds after the last.
    void Step(Seconds elapsed);
    /// Tells the components that the player left or came back, then commits the stores.
    void SetFocus(bool hasFocus);
    /// Runs the quit hooks, then every `OnDispose` while the scene is still whole, then commits.
    void Quit();

    /// This world's one `T`, made at first use and destroyed with the world.
    template <class T>
    T& Single() {
        static const std::size_t slot = NewSlot();
        if (slot >= singles.size() || singles[slot] == nullptr) Adopt(slot, std::make_shared<T>());
        return *static_cast<T*>(singles[slot]);
    }

    /// Raised last in every frame, and after a change of focus or a quit, before the stores commit.
    Signal<> beforeCommit;
    /// Every fault report so far, oldest first, up to a limit.
    std::vector<std::string> faults;

private:
    static std::size_t NewSlot();
    void Adopt(std::size_t slot, std::shared_ptr<void> single);
    void CommitStores();

    std::vector<void*> singles;
    std::vector<std::pair<std::size_t, std::shared_ptr<void>>> owned;  ///< In order of creation.
};

}  // namespace engine
