#pragma once

#include <cstdint>
#include <vector>

#include "engine/physics/BoxCollider.h"
#include "engine/physics/Volume.h"

namespace engine {

/// Finds the trigger boxes that touch, and tells them once when that starts and once when it ends.
class TriggerSystem {
public:
    void Add(BoxCollider& box);
    /// Ends its contacts now.
    void Remove(BoxCollider& box);

    void UpdateContacts();

private:
    struct Member {
        BoxCollider* box;
        const Body* body;
        /// The box's volume, which holds while its node's pose generation and the box's centre and size
        /// stay those it was worked out from.
        std::uint64_t generation = 0;
        Vec3 center{0};
        Vec3 size{0};
        Volume volume{Vec3(0), glm::mat3(0)};
    };
    using Contact = std::pair<Ref<BoxCollider>, Ref<BoxCollider>>;

    /// Into `touching`.
    void FindContacts();
    void End(Contact contact);

    std::vector<Member> members;
    std::vector<Contact> contacts;
    std::vector<Contact> touching;  ///< Of this frame's search, emptied once told.
    // The running triggers of the last search, kept so that no frame allocates them again.
    std::vector<BoxCollider*> triggers;
    std::vector<Volume> volumes;
    std::vector<const void*> bodies;
    PairFinder pairs;
};

}  // namespace engine
