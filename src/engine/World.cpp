/*
 * Keeps the one running world behind a file-level pointer, stores its singletons and plays its
 * frames. `Single` in the header takes a slot number for each type and hands new objects to
 * `Adopt`, which records them in order of creation so that the destructor can undo them in
 * reverse. A frame runs its systems in a fixed order and commits the stores near its end; only
 * first poses and layouts follow. Focus changes and quitting end in the same commit.
 */
#include "engine/World.h"

#include "engine/animation/AnimatorSystem.h"
#include "engine/core/FrameClock.h"
#include "engine/core/Random.h"
#include "engine/input/Input.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/TriggerSystem.h"
#include "engine/platform/Platform.h"
#include "engine/scene/Scene.h"
#include "engine/task/TaskScheduler.h"
#include "engine/tween/TweenSystem.h"
#include "engine/ui/UiSystem.h"

namespace engine {
namespace {

World* current = nullptr;

}  // namespace

Platform& Platform::Current() {
    return World::Current().Single<Platform>();
}

World::World(Platform platform, std::uint64_t seed) {
    // Thrown before `current` is touched, so the world already running stays in place.
    if (current != nullptr) throw std::logic_error("a world is running already");
    current = this;
    // The first single made, hence the last destroyed.
    Single<Platform>() = std::move(platform);
    Single<RandomSource>() = RandomSource(seed);
    // Singles go in reverse: the tasks before the scene that they refer to, the platform last.
    Single<Scene>();
    Single<TaskScheduler>();
}

World::~World() {
    while (!owned.empty()) {
        const auto [slot, single] = std::move(owned.back());
        owned.pop_back();
        // The slot is emptied before `single` dies at the end of this turn. A single made by a
        // destructor meanwhile joins `owned`, and a later turn destroys it; `current` stays set
        // until then.
        singles[slot] = nullptr;
    }
    current = nullptr;
}

World& World::Current() {
    if (current == nullptr) throw std::logic_error("no world is running");
    return *current;
}

bool World::Exists() {
    return current != nullptr;
}

void World::Step(Seconds elapsed) {
    Scene& scene = Single<Scene>();
    TaskScheduler& tasks = Single<TaskScheduler>();
    Single<FrameClock>().Advance(elapsed);

    Input::Current().BeginFrame();
    Single<UiSystem>().DispatchInput();
    Single<TriggerSystem>().UpdateContacts();
    scene.BeginNewComponents();
    scene.Tick();
    tasks.RunDue();
    Single<TweenSystem>().Advance();
    AnimatorSystem::Advance(Time::Delta());
    ParticleSystem::AdvanceAll(Time::Delta());
    scene.LateTick();
    tasks.RunEndOfFrame();
    scene.DestroyDoomed();
    CommitStores();
    AnimatorSystem::ShowFirstPoses();
    Single<UiSystem>().UpdateLayouts();
}

void World::SetFocus(bool hasFocus) {
    Single<Scene>().Broadcast([&](Component& component) { component.OnFocus(hasFocus); });
    CommitStores();
}

void World::Quit() {
    Single<Scene>().Broadcast(&Component::OnQuit);
    Single<Scene>().DisposeAll();
    CommitStores();
}

void World::CommitStores() {
    // Listeners run first, so what they write to the stores is part of this commit.
    beforeCommit.Raise();
    const Platform& platform = Single<Platform>();
    for (KeyValueStore* store : {platform.saves.get(), platform.preferences.get()}) {
        if (store != nullptr) store->Commit();
    }
}

std::size_t World::NewSlot() {
    // Shared by all worlds: a type keeps its number for the whole process, in later worlds too.
    static std::size_t slots = 0;
    return slots++;
}

void World::Adopt(std::size_t slot, std::shared_ptr<void> single) {
    // Slots may arrive out of order: slot 7 grows a list of 4 to 8, and the null gaps mean not
    // made yet.
    if (slot >= singles.size()) singles.resize(slot + 1);
    singles[slot] = single.get();
    // The shared_ptr<void> still knows how to destroy the real type. Singles requested in a
    // constructor are adopted before the one being built, and so outlive it.
    owned.emplace_back(slot, std::move(single));
}

}  // namespace engine
