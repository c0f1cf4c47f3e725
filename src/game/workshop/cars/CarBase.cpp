/*
 * Shows a car's damage and the effects of running jobs, and takes them off again piece by piece.
 * When the car begins, every drawn service may add one look: a damage clip on a body part, or a
 * pooled particle effect hung on an anchor node. Both are recorded in `looks` under their service
 * type, and removal works from that record alone. Job effects go into the same record behind the
 * damage, so they return to the pool by the same path.
 */
#include "game/workshop/cars/CarBase.h"

#include "engine/core/Random.h"
#include "engine/particles/ParticleSystem.h"
#include "game/data/GameDataMgr.h"
#include "game/workshop/cars/ServiceRules.h"
#include "game/workshop/cars/overlays/ServiceTypeUI.h"

namespace game {

namespace {

constexpr std::pair<std::string_view, std::string_view> kEffectAnchors[] = {{"Smoke01", "Effect/Front_Smoke"},
                                                                            {"Smoke02", "Effect/Back_Smoke"},
                                                                            {"OilStains", "Effect/Oil_Point"},
                                                                            {"Spark", "Effect/Sparks"}};

/// The effect of a running job; empty for a kind without one.
std::string_view JobEffectOf(SERVICE_TYPE type) {
    if (type == SERVICE_TYPE::REPAIR) return "Repair";
    return type == SERVICE_TYPE::WASH ? "Bubbles" : "";
}

void SetEmission(const Node& effect, bool on) {
    for (const auto& particles : effect.GetAllInChildren<ParticleSystem>(Search::IncludeInactive)) {
        particles->emitting = on;
    }
}

// Emission goes off before the effect returns to the pool; AddEffect turns it on again for the
// next car that gets it.
void PutAway(const Ref<Node>& effect) {
    if (!effect) return;
    SetEmission(*effect, false);
    GamePool::Instance().RecoveryEffect(effect);
}

template <class T>
T PopFront(std::vector<T>& list) {
    // Copied before the erase, which would leave a reference to the front pointing at another
    // element. The list must not be empty.
    T first = list.front();
    list.erase(list.begin());
    return first;
}

}  // namespace

void CarBase::OnBegin() {
    BaseCar::OnBegin();
    SetCarEffect();
}

void CarBase::OnRecovery() {
    RemoveAllEffect();
    RecoveryMark();
}

void CarBase::SetServiceType() {
    serviceDatas = ServiceRules::DrawServices();
    // With this list empty, `CarCtrl::AllServices` falls back to the services just drawn.
    allServices.clear();
}

void CarBase::SetCarEffect() {
    if (!GameDataMgr::Instance().playerData->guideData.isStart) {
        // The opening tutorial's car always smokes and is dirty.
        ShowDent(SERVICE_TYPE::WASH, DentsOf(SERVICE_TYPE::WASH).front());
        AddEffect(SERVICE_TYPE::REPAIR, "Smoke02", AnchorOf("Smoke02"));
        return;
    }
    for (const auto& service : serviceDatas) ShowDamage(service->serviceType);
}

void CarBase::ShowDamage(SERVICE_TYPE type) {
    const std::vector<std::string>& effects = GameDataMgr::Instance().effectNames[type];
    const std::vector<Dent> dents = DentsOf(type);
    // A kind with both dents and effects shows a dent when the draw gives 1, else an effect. With
    // one sort available that one is used, and with neither nothing shows.
    if (!dents.empty() && (effects.empty() || Random::Range(0, 2) == 1)) {
        ShowDent(type, Random::Pick(dents));
    } else if (!effects.empty()) {
        const std::string& name = Random::Pick(effects);
        AddEffect(type, name, AnchorOf(name));
    }
}

std::vector<CarBase::Dent> CarBase::DentsOf(SERVICE_TYPE type) const {
    if (type == SERVICE_TYPE::WASH) return {{carStain, "Stain"}};
    if (type != SERVICE_TYPE::REPAIR) return {};
    return {{carShaking, "Car_Damage"},
            {carBonnet, "Bonnet_Damage"},
            {carMirror01, "Mirror_Damage"},
            {carMirror02, "Mirror_Damage"}};
}

void CarBase::ShowDent(SERVICE_TYPE type, const Dent& dent) {
    looks[type].dents.push_back(dent.part);
    dent.part->Play(dent.state);
}

void CarBase::Mend(Animator& part) const {
    // A cleaned stain plays its own closing clip, unless the car is giving up at the gate; every
    // other part goes straight to "Empty".
    part.Play(&part == carStain.Get() && !isReadyLeave ? "Stain_Over" : "Empty");
}

void CarBase::AddEffect(SERVICE_TYPE type, std::string_view name, Node& anchor) {
    Node& effect = GamePool::Instance().GetEffect(name);
    effect.SetParent(anchor);
    // The local pose counts from the new parent, so it is reset after SetParent; a pooled effect
    // may still hold another pose.
    effect.SetLocalPosition(Vec3(0));
    effect.SetLocalRotation(kNoRotation);
    SetEmission(effect, true);
    looks[type].effects.emplace_back(effect);
}

Node& CarBase::AnchorOf(std::string_view effectName) const {
    for (const auto& [name, anchor] : kEffectAnchors) {
        if (name == effectName) return GetNode().At(anchor);
    }
    // An effect without an entry in the table hangs on the car's own node.
    return GetNode();
}

Ref<Node> CarBase::FindJobEffect(SERVICE_TYPE type) const {
    const std::string_view name = JobEffectOf(type);
    return name.empty() ? nullptr : GetNode().At("Effect").Find(name);
}

void CarBase::PlayServiceEff(SERVICE_TYPE type) {
    // An effect left from an earlier job of this kind is switched on again rather than fetched a
    // second time.
    if (const Ref<Node> effect = FindJobEffect(type)) return SetEmission(*effect, true);
    const std::string_view name = JobEffectOf(type);
    if (!name.empty()) AddEffect(type, name, GetNode().At("Effect"));
}

void CarBase::StopServiceEff(SERVICE_TYPE type) {
    if (const Ref<Node> effect = FindJobEffect(type)) SetEmission(*effect, false);
}

void CarBase::RemoveCarEffect(SERVICE_TYPE type) {
    Looks& shown = looks[type];
    // Dents go before effects, and the oldest goes first. A car with a damaged bonnet and a
    // "Repair" effect has the bonnet mended by the first call and loses the effect with the
    // second.
    if (!shown.dents.empty()) {
        Mend(*PopFront(shown.dents));
    } else if (!shown.effects.empty()) {
        PutAway(PopFront(shown.effects));
    }
}

void CarBase::RemoveAllEffect() {
    // The exchange leaves `looks` empty for the car's next use. Parts play "Empty" directly
    // instead of going through Mend, so a stain skips its closing clip.
    for (const auto& [type, shown] : std::exchange(looks, {})) {
        std::ranges::for_each(shown.effects, PutAway);
        for (const Ref<Animator>& part : shown.dents) part->Play("Empty");
    }
    GamePool::Instance().Recovery3DUIItem(serviceTypeUI);
}

}  // namespace game
