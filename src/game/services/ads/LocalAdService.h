#pragma once

#include "engine/platform/Services.h"
#include "engine/scene/Component.h"
#include "game/Prelude.h"

namespace game {

/// The ad service where there is no ad network: its video is an `AdCard`.
class LocalAdService : public AdService {
public:
    /// `clock` runs the service's delays.
    explicit LocalAdService(Component& clock) : clock(clock) {}

    void Initialize(Action done) override { done(); }
    std::unique_ptr<RewardedVideo> CreateRewardedVideo(std::string_view adUnit,
                                                       RewardedVideo::Events events) override;

private:
    Ref<Component> clock;
};

}  // namespace game
