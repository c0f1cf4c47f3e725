#pragma once

#include "game/tutorial/scripts/FeatureGuide.h"

namespace game {

/// The steps that the tutorials of the warehouse and the centre share.
class BuildingGuide : public FeatureGuide {
protected:
    /// Glides to the building on the map at `path` and waits for the player's tap on it.
    Task PointAtBuilding(std::string path, bool afterSpeech);
    /// Taps the building on the player's behalf, and then the build button of the dialog that it opens.
    Task PressBuild(std::string path, int reportId = 0);
    /// Taps the building on the player's behalf.
    static void TapBuilding(const std::string& path);
};

/// The first shortage of parts once the warehouse could be built: building it.
class NewPartsGuide1 : public BuildingGuide {
    void OnCreate() override;
};

/// When the warehouse is finished: its first level-up.
class NewPartsGuide2 : public BuildingGuide {
    void OnCreate() override;
    Task LevelUp();
};

/// The first collection once the centre could be built: building it.
class NewOperateGuide1 : public BuildingGuide {
    void OnCreate() override;
};

/// When the centre is finished: hiring the first partner, free, and putting the partner on duty.
class NewOperateGuide2 : public BuildingGuide {
    void OnCreate() override;
    Task OpenThePost();
    Task HireTheFirst();
    Task PutOnDuty();
    Task CloseTheStaff();
};

}  // namespace game
