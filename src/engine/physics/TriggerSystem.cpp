#include "engine/physics/TriggerSystem.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>

#include "engine/scene/Node.h"

namespace engine {
namespace {

/// The same to the bit, as a kept volume must be: a sign of zero or a value that is no number as well.
template <class T>
bool Same(const T& a, const T& b) {
    return std::memcmp(&a, &b, sizeof(T)) == 0;
}

/// As `std::abs` gives each part.
Vec4 Abs(Vec4 v) {
    return {std::abs(v.x), std::abs(v.y), std::abs(v.z), std::abs(v.w)};
}

}  // namespace

void TriggerSystem::Member::Place(const Mat4& pose, PairFinder::Entry& entry) {
    // As a volume and `PairFinder::Bound` work them out, in four parts at once.
    const Vec3 half = size / 2.0f;
    const Vec4 axis0 = pose[0] * Vec4(half.x), axis1 = pose[1] * Vec4(half.y), axis2 = pose[2] * Vec4(half.z);
    const Vec4 point = pose * Vec4(center, 1);
    halfAxes[0] = axis0;
    halfAxes[1] = axis1;
    halfAxes[2] = axis2;
    middle = point;
    const Vec4 reach = Abs(axis0) + Abs(axis1) + Abs(axis2);
    const Vec4 margin = (Abs(point) + reach) * Vec4(1e-5f) + Vec4(1e-6f);
    const Vec4 low = point - reach - margin;
    const Vec4 high = point + reach + margin;
    entry.low = low.x;
    entry.high = high.x;
    entry.zLow = low.z;
    entry.zHigh = high.z;
    // No number along z is compared along x alone, as `Touch` may keep it.
    if (!(entry.zLow <= entry.zHigh)) {
        entry.zLow = -std::numeric_limits<float>::infinity();
        entry.zHigh = std::numeric_limits<float>::infinity();
    }
    bounded = entry.low <= entry.high;
}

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
                member.generation = node.PoseGeneration();
                member.center = box.center;
                member.size = box.size;
                member.Place(pose, entry);
            }
            bounded = bounded && member.bounded;
        }
    }

    touching.clear();
    if (bounded) {
        // In the members' order, which is that of the triggers among them.
        const auto volume = [&](std::size_t i) { return members[i].GetVolume(); };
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
        volumes.push_back(members[i].GetVolume());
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
