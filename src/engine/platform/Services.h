#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Callback.h"
#include "engine/json/Json.h"

// The four outside services. They call back on the main thread only.
namespace engine {

/// A video that pays for being watched to its end. One object serves every load and showing.
class RewardedVideo {
public:
    struct Events {
        Action loaded;
        Callback<std::string> failedToLoad;  ///< With the service's message.
        Action opening;
        Callback<std::string> failedToShow;
        Action rewardEarned;  ///< At most once a showing, before `closed`.
        Action closed;
    };

    virtual ~RewardedVideo() = default;

    virtual void Load() = 0;
    virtual bool IsLoaded() const = 0;
    /// Uses up the loaded video.
    virtual void Show() = 0;
};

class AdService {
public:
    virtual ~AdService() = default;

    virtual void Initialize(Action done) = 0;
    virtual std::unique_ptr<RewardedVideo> CreateRewardedVideo(std::string_view adUnit,
                                                               RewardedVideo::Events events) = 0;
};

class SocialService {
public:
    virtual ~SocialService() = default;

    virtual bool IsInitialized() const = 0;
    virtual void Initialize(Action done) = 0;
    virtual void ActivateApp() = 0;
};

/// Named values, in order. A date-time is given as its text.
using Properties = Json::Members;

class AnalyticsService {
public:
    virtual ~AnalyticsService() = default;

    virtual void Track(std::string_view event, const Properties& properties) = 0;
    /// These go with every later event.
    virtual void SetSuperProperties(const Properties& properties) = 0;

    virtual void SetUserProperties(const Properties& properties) = 0;
    /// Those that the user already has keep their value.
    virtual void SetUserPropertiesOnce(const Properties& properties) = 0;
    virtual void AddToUserProperties(const Properties& amounts) = 0;
};

class AttributionService {
public:
    virtual ~AttributionService() = default;

    virtual void SendEvent(std::string_view token) = 0;
};

}  // namespace engine
