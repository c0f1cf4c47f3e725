#pragma once

#include <functional>

#include "engine/platform/Services.h"

namespace engine {

struct Platform;

/// The social, analytics and attribution services with nothing leaving the machine: each call becomes
/// one record, such as `{"call":"track","event":"guide","properties":{"guide_id":1}}`.
class LocalServices final : public SocialService, public AnalyticsService, public AttributionService {
public:
    using Sink = std::function<void(const Json& record)>;

    /// Makes one of these all three services of `platform`. Without a sink the records are dropped.
    static void Install(Platform& platform, Sink sink = {});

    explicit LocalServices(Sink sink) : sink(std::move(sink)) {}

    bool IsInitialized() const override { return initialized; }
    void Initialize(Action done) override;
    void ActivateApp() override;

    void Track(std::string_view event, const Properties& properties) override;
    void SetSuperProperties(const Properties& properties) override { superProperties = properties; }
    void SetUserProperties(const Properties& properties) override { RecordUser("set", properties); }
    void SetUserPropertiesOnce(const Properties& properties) override { RecordUser("set_once", properties); }
    void AddToUserProperties(const Properties& amounts) override { RecordUser("add", amounts); }

    void SendEvent(std::string_view token) override;

private:
    void RecordUser(std::string_view call, const Properties& properties);

    Sink sink;
    Properties superProperties;
    bool initialized = false;
};

}  // namespace engine
