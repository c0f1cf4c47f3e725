#pragma once

#include <map>

#include "game/framework/core/Singleton.h"

namespace game {

/// Reports a few milestones to the attribution service, which knows each by a token from the settings.
class AttributionEvent : public Singleton<AttributionEvent> {
public:
    AttributionEvent();

    /// Sends the milestone's event. A name without a token does nothing.
    void TrackEventNew(std::string_view name) const;

    // Milestones that the attribution account no longer collects: they send nothing
    void UnlockWorkshop() const {}
    void UnlockWorkspace() const {}
    void UnlockRacingCar() const {}
    void ReplayRacing() const {}
    void PlayRacingNum() const {}
    void UsedcarBuyNum() const {}
    void ADSuccess() const {}
    void ClickAD() const {}

private:
    std::map<std::string, std::string, std::less<>> map;  ///< From a milestone's name to its token.
};

}  // namespace game
