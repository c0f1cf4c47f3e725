#pragma once

#include "game/support/GameTest.h"
#include "game/workshop/cars/CarCtrl.h"
#include "game/workshop/places/WorkSpaceBase.h"
#include "game/workshop/records/WorkshopData.h"
#include "game/workshop/workers/WorkerCtrl.h"

namespace game {

/// The running workshop of a player who is past the opening tutorial. `Build` and `Park` change the
/// save, and take effect at the next `Reopen`.
class WorkshopTest : public GameTest {
protected:
    using enum SERVICE_TYPE;
    using enum SERVICE_STATE;

    WorkshopTest() { LaunchStartedGame(); }

    /// So many places of a kind in all.
    static void Build(SERVICE_TYPE type, int count);
    static void BuildEverything();
    static void Park(SERVICE_TYPE type, int index, const std::vector<ServiceData>& services);
    /// Saves, and launches anew.
    void Reopen();
    /// The same, but no customer comes: the parked cars are the only ones.
    void ReopenWithoutTraffic();
    /// The same without saving, as after a crash.
    void LaunchWithoutTraffic();

    static WorkSpaceBase& Places(SERVICE_TYPE type);
    static WorkerCtrl& Worker(SERVICE_TYPE type, int index = 0) {
        return *Places(type).workerCtrls.at(index);
    }
    static std::vector<Ref<CarCtrl>> Cars();
    /// The car that stands in a place or drives to it.
    static Ref<CarCtrl> CarAt(SERVICE_TYPE type, int index = 0);
    /// How many pooled items of that name are showing.
    static int ItemsShown(std::string_view name);

    /// From now until the next launch, notes each of these events in `heard`.
    template <class... T>
    void ListenTo(const Event<T>&... events) {
        (EventMgr::Instance().AddListener(events, &Data(),
                                          [this, name = events.name] { heard.push_back(name); }),
         ...);
    }
    [[nodiscard]] bool RunUntilHeard(std::string_view event, Seconds limit = 60);

    std::vector<std::string_view> heard;
};

}  // namespace game
