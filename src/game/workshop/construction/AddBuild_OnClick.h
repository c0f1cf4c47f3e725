#pragma once

#include "game/data/GameTypes.h"
#include "game/framework/scene/ObjOnClick.h"

namespace game {

/// The build sign of a side building: its tap opens the build dialog once the player's popularity
/// reaches the building's gate, and otherwise names the popularity needed.
class AddBuild_OnClick : public ObjOnClick {
public:
    void Init(WORK_SPACE type) { workSpace = type; }
    void OnClick() override;
    /// The popularity that the building needs: that of the racing for a kind without a gate of its own.
    static std::uint64_t NeedPopularity(WORK_SPACE type);

private:
    WORK_SPACE workSpace = WORK_SPACE::NONE;
};

}  // namespace game
