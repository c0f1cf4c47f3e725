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
    // A newcomer sweeps from the end, and the next sort moves it to its place.
    if (box.isTrigger) {
        sweeping.push_back(
            {.group = members.back().body, .index = static_cast<std::uint32_t>(members.size() - 1)});
    } else {
        resting.push_back(&box);
    }
}

void TriggerSystem::Remove(BoxCollider& box) {
    const auto found = std::ranges::find(members, &box, &Member::box);
    if (found != members.end()) {
        const auto index = static_cast<std::uint32_t>(found - members.begin());
        members.erase(found);
        // The others keep their order along x.
        std::erase_if(sweeping, [&](const PairFinder::Entry& entry) { return entry.index == index; });
        for (PairFinder::Entry& entry : sweeping) entry.index -= entry.index > index ? 1 : 0;
        std::erase(resting, &box);
    }
    for (const Contact& contact : std::vector(contacts)) {
        if (contact.first.Get() == &box || contact.second.Get() == &box) End(contact);
    }
}

void TriggerSystem::Regroup() {
    regroup = false;
    sweeping.clear();
    resting.clear();
    for (std::size_t i = 0; i < members.size(); ++i) {
        Member& member = members[i];
        member.generation = 0;  // For the extent of its new entry.
        if (member.box->isTrigger) {
            sweeping.push_back({.group = member.body, .index = static_cast<std::uint32_t>(i)});
        } else {
            resting.push_back(member.box);
        }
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
    // The boxes that sweep are the triggers: a box that became one, or stopped being one, sorts them again.
    bool bounded = true;
    for (bool swept = false; !swept;) {
        if (regroup || std::ranges::any_of(resting, &BoxCollider::isTrigger)) Regroup();
        swept = true;
        bounded = true;
        for (PairFinder::Entry& entry : sweeping) {
            Member& member = members[entry.index];
            const BoxCollider& box = *member.box;
            if (!box.isTrigger) {
                regroup = true;
                swept = false;
                break;
            }
            // Most boxes stand still: their node's pose is as it was, and so is their volume.
            const Node& node = box.GetNode();
            const Mat4& pose = node.WorldMatrix();
            if (member.generation != node.PoseGeneration() || !Same(member.center, box.center) ||
                !Same(member.size, box.size)) {
                member.volume = VolumeOf(box, pose);
                member.bounded = PairFinder::Bound(member.volume, entry);
                member.generation = node.PoseGeneration();
                member.center = box.center;
                member.size = box.size;
            }
            bounded = bounded && member.bounded;
        }
    }

    touching.clear();
    if (bounded) {
        // In the members' order, which is that of the triggers among them.
        const auto volume = [&](std::size_t i) -> const Volume& { return members[i].volume; };
        for (const auto& [a, b] : pairs.Sweep(sweeping, volume))
            touching.emplace_back(members[a].box, members[b].box);
        return;
    }
    // A volume that is no number along x may touch any other: the general search, in the members' order.
    triggers.clear();
    volumes.clear();
    bodies.clear();
    for (std::size_t i = 0; i < members.size(); ++i) {
        if (!members[i].box->isTrigger) continue;
        triggers.push_back(i);
        volumes.push_back(members[i].volume);
        bodies.push_back(members[i].body);
    }
    for (const auto& [a, b] : pairs.Find(volumes, bodies)) {
        touching.emplace_back(members[triggers[a]].box, members[triggers[b]].box);
    }
}

void TriggerSystem::End(Contact contact) {
    BoxCollider* const a = contact.first.Get();
    BoxCollider* const b = contact.second.Get();
    if (std::erase(contacts, contact) == 0) return;
    a->GetNode().Send([&](Component& receiver) { receiver.OnTriggerExit(*b); });
    b->GetNode().Send([&](Component& receiver) { receiver.OnTriggerExit(*a); });
}

}  // namespace engine
