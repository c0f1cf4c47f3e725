#include "engine/physics/TriggerSystem.h"

#include <algorithm>

#include "engine/scene/Node.h"

namespace engine {
namespace {

Volume VolumeOf(const BoxCollider& box) {
    const Mat4& pose = box.GetNode().WorldMatrix();
    glm::mat3 halfAxes;
    for (int i = 0; i < 3; ++i) halfAxes[i] = Vec3(pose[i]) * (box.size[i] / 2);
    return {box.GetNode().ToWorld(box.center), halfAxes};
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
    const std::vector<Contact> touching = FindContacts();
    const auto holds = [](const std::vector<Contact>& list, const Contact& contact) {
        return std::ranges::find(list, contact) != list.end();
    };

    for (const Contact& contact : std::vector(contacts)) {
        if (!holds(touching, contact)) End(contact);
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
}

std::vector<TriggerSystem::Contact> TriggerSystem::FindContacts() {
    triggers.clear();
    volumes.clear();
    bodies.clear();
    for (const Member& member : members) {
        if (!member.box->isTrigger) continue;
        triggers.push_back(member.box);
        volumes.push_back(VolumeOf(*member.box));
        bodies.push_back(member.body);
    }

    std::vector<Contact> found;
    for (const auto& [a, b] : pairs.Find(volumes, bodies)) found.emplace_back(triggers[a], triggers[b]);
    return found;
}

void TriggerSystem::End(Contact contact) {
    BoxCollider* const a = contact.first.Get();
    BoxCollider* const b = contact.second.Get();
    if (std::erase(contacts, contact) == 0) return;
    a->GetNode().Send([&](Component& receiver) { receiver.OnTriggerExit(*b); });
    b->GetNode().Send([&](Component& receiver) { receiver.OnTriggerExit(*a); });
}

}  // namespace engine
