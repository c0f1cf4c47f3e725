#include "engine/physics/TriggerSystem.h"

#include <algorithm>
#include <cstring>

#include "engine/scene/Node.h"

namespace engine {
namespace {

Volume VolumeOf(const BoxCollider& box, const Mat4& pose) {
    glm::mat3 halfAxes;
    for (int i = 0; i < 3; ++i) halfAxes[i] = Vec3(pose[i]) * (box.size[i] / 2);
    return {Vec3(pose * Vec4(box.center, 1)), halfAxes};
}

/// The same to the bit, as a kept volume must be: a sign of zero or a value that is no number as well.
bool Same(Vec3 a, Vec3 b) {
    return std::memcmp(&a, &b, sizeof(Vec3)) == 0;
}

}  // namespace

void TriggerSystem::Add(BoxCollider& box) {
    members.push_back({&box, box.GetNode().GetInParents<Body>().Get()});
}

void TriggerSystem::Remove(BoxCollider& box) {
    std::erase_if(members, [&](const Member& member) { return member.box == &box; });
    for (const Contact& contact : std::vector(contacts)) {
        if (contact.first.Get() == &box || contact.second.Get() == &box) End(contact);
    }
}

void TriggerSystem::UpdateContacts() {
    FindContacts();
    const auto holds = [](const std::vector<Contact>& list, const Contact& contact) {
        return std::ranges::find(list, contact) != list.end();
    };

    // Ending one runs hooks, which may end others: walk a copy, and only when something ends.
    if (std::ranges::any_of(contacts, [&](const Contact& contact) { return !holds(touching, contact); })) {
        for (const Contact& contact : std::vector(contacts)) {
            if (!holds(touching, contact)) End(contact);
        }
    }
    for (const Contact& contact : touching) {
        // An earlier hook may have disabled either side.
        const auto& [a, b] = contact;
        if (!a || !b || !a->IsRunning() || !b->IsRunning() || holds(contacts, contact)) continue;
        contacts.push_back(contact);

        // Any hook may end the contact. Whoever heard of it after that would never get an exit.
        const auto tell = [&](const Ref<BoxCollider>& own, const Ref<BoxCollider>& other) {
            if (!own) return;
            own->GetNode().Send([&](Component& receiver) {
                if (holds(contacts, contact)) receiver.OnTriggerEnter(*other);
            });
        };
        tell(a, b);
        tell(b, a);
    }
    touching.clear();
}

void TriggerSystem::FindContacts() {
    triggers.clear();
    volumes.clear();
    bodies.clear();
    for (Member& member : members) {
        BoxCollider& box = *member.box;
        if (!box.isTrigger) continue;
        // Most boxes stand still: their node's pose is as it was, and so is their volume.
        const Node& node = box.GetNode();
        const Mat4& pose = node.WorldMatrix();
        if (member.generation != node.PoseGeneration() || !Same(member.center, box.center) ||
            !Same(member.size, box.size)) {
            member.volume = VolumeOf(box, pose);
            member.generation = node.PoseGeneration();
            member.center = box.center;
            member.size = box.size;
        }
        triggers.push_back(&box);
        volumes.push_back(member.volume);
        bodies.push_back(member.body);
    }

    touching.clear();
    for (const auto& [a, b] : pairs.Find(volumes, bodies)) touching.emplace_back(triggers[a], triggers[b]);
}

void TriggerSystem::End(Contact contact) {
    BoxCollider* const a = contact.first.Get();
    BoxCollider* const b = contact.second.Get();
    if (std::erase(contacts, contact) == 0) return;
    a->GetNode().Send([&](Component& receiver) { receiver.OnTriggerExit(*b); });
    b->GetNode().Send([&](Component& receiver) { receiver.OnTriggerExit(*a); });
}

}  // namespace engine
