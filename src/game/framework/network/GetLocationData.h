#pragma once

#include "engine/scene/Component.h"
#include "game/Prelude.h"

namespace game {

/// Asks the service of the setting "services.location" for the city of this device's address. Without
/// that setting it sends nothing.
class GetLocationData : public Component {
public:
    /// That of the last good reply; "unknown" until then.
    static const std::string& TheCurrentCity();

    void ToGetLocationData();

    Action OnGetLocationDataOKEvent;  ///< After each request, whether or not it succeeded.

private:
    void OnCreate() override { ToGetLocationData(); }
    Task Request(std::string url);
};

}  // namespace game
