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
        /// The box's volume, and its extent in its entry of `sweeping`, which hold while its node's pose
        /// generation and the box's centre and size stay those they were worked out from.
        std::uint64_t generation = 0;
        Vec3 center{0};
        Vec3 size{0};
        /// The volume's half axes and centre, with a fourth part that nothing reads.
        Vec4 halfAxes[3]{};
        Vec4 middle{0};
        bool bounded = false;

        Volume GetVolume() const {
            return {Vec3(middle), glm::mat3(Vec3(halfAxes[0]), Vec3(halfAxes[1]), Vec3(halfAxes[2]))};
        }
        /// Works out the volume and the extent in `entry` anew from its node's world matrix, `pose`.
        void Place(const Mat4& pose, PairFinder::Entry& entry);
    };
    using Contact = std::pair<Ref<BoxCollider>, Ref<BoxCollider>>;

    /// Into `touching`.
    void FindContacts();
    /// Sorts the members again into those that sweep and those that do not.
    void Regroup();
    void End(Contact contact);

    std::vector<Member> members;  ///< In the order in which they came, which orders the contacts found.
    /// The triggers, by `index` into `members`, in their order along x in the last search.
    std::vector<PairFinder::Entry> sweeping;
    std::vector<const BoxCollider*> resting;  ///< The other boxes, watched for becoming triggers.
    bool regroup = false;
    std::vector<Contact> contacts;
    std::vector<Contact> touching;  ///< Of this frame's search, emptied once told.
    // For a search with a volume that is no number along x, kept so that no frame allocates them again.
    std::vector<std::size_t> triggers;
    std::vector<Volume> volumes;
    std::vector<const void*> bodies;
    PairFinder pairs;
};

}  // namespace engine
