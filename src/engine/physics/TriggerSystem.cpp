#include "engine/physics/TriggerSystem.h"

#include <algorithm>

#include "engine/scene/Node.h"

namespace engine {
namespace {

/// A box in the world. Its axes are not normalised, so a scale of 0 needs no special case.
struct Volume {
    explicit Volume(const BoxCollider& box) : center(box.GetNode().ToWorld(box.center)), reach(0) {
        const Mat4& pose = box.GetNode().WorldMatrix();
        for (int i = 0; i < 3; ++i) {
            halfAxes[i] = Vec3(pose[i]) * (box.size[i] / 2);
            reach += glm::abs(halfAxes[i]);
        }
    }

    float ReachAlong(Vec3 direction) const {
        const Vec3 parts = glm::abs(direction * halfAxes);
        return parts.x + parts.y + parts.z;
    }

    Vec3 center;
    glm::mat3 halfAxes;
    Vec3 reach;  ///< Along the world's axes.
};

bool Touch(const Volume& a, const Volume& b) {
    const Vec3 offset = b.center - a.center;
    if (std::abs(offset.x) > a.reach.x + b.reach.x || std::abs(offset.z) > a.reach.z + b.reach.z)
        return false;

    const auto separates = [&](Vec3 edge, Vec3 otherEdge) {
        const Vec3 normal = glm::cross(edge, otherEdge);
        if (glm::dot(normal, normal) < 1e-9f) return false;
        return std::abs(glm::dot(offset, normal)) > a.ReachAlong(normal) + b.ReachAlong(normal);
    };
    for (int i = 0; i < 3; ++i) {
        const int next = (i + 1) % 3;
        if (separates(a.halfAxes[i], a.halfAxes[next]) || separates(b.halfAxes[i], b.halfAxes[next]))
            return false;
        for (int j = 0; j < 3; ++j) {
            if (separates(a.halfAxes[i], b.halfAxes[j])) return false;
        }
    }
    return true;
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

std::vector<TriggerSystem::Contact> TriggerSystem::FindContacts() const {
    std::vector<std::pair<Member, Volume>> triggers;
    triggers.reserve(members.size());
    for (const Member& member : members) {
        if (member.box->isTrigger) triggers.emplace_back(member, *member.box);
    }

    std::vector<Contact> found;
    for (auto a = triggers.begin(); a != triggers.end(); ++a) {
        for (auto b = a + 1; b != triggers.end(); ++b) {
            if (a->first.body != b->first.body && Touch(a->second, b->second)) {
                found.emplace_back(a->first.box, b->first.box);
            }
        }
    }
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
