#pragma once

#include "drive/Tutorial.h"
#include "game/data/save/SavePath.h"
#include "game/support/GameTest.h"
#include "game/tutorial/GuideMgr.h"

namespace game {

class TutorialTest : public GameTest {
protected:
    static GuideData& State() { return Data().playerData->guideData; }
    static GuideMgr& Scheduler() { return GuideMgr::Instance(); }

    /// With every feature tutorial still to be offered.
    void LaunchAfterTheOpening() {
        Store(SavePath::PLAYER_DATA, R"({"guideData": {"isStart": true}})");
        Launch();
    }

    /// Answers the number of taps. See `drive::FollowTutorials`.
    int Follow(std::optional<int> tapLimit = {}) { return drive::FollowTutorials(frames, hand, tapLimit); }

    /// The ids that tutorials have reported since `RecordAnalytics`: of steps, and of whole tutorials.
    std::vector<std::int64_t> Reported() const {
        std::vector<std::int64_t> ids;
        for (Json call : analytics) {
            if (call["event"] == Json("guide_dialogue"))
                ids.push_back(call["properties"]["dialogue_id"].AsInteger());
            if (call["event"] == Json("guide")) ids.push_back(call["properties"]["guide_id"].AsInteger());
        }
        return ids;
    }
};

}  // namespace game
