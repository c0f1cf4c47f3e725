#pragma once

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
    };
    using Contact = std::pair<Ref<BoxCollider>, Ref<BoxCollider>>;

    std::vector<Contact> FindContacts();
    void End(Contact contact);

    std::vector<Member> members;
    std::vector<Contact> contacts;
    // The running triggers of the last search, kept so that no frame allocates them again.
    std::vector<BoxCollider*> triggers;
    std::vector<Volume> volumes;
    std::vector<const void*> bodies;
    PairFinder pairs;
};

}  // namespace engine
