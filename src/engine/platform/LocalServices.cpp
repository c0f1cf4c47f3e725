/*
 * Turns calls on the three services into records, handed to the sink before the call returns;
 * super properties set earlier are merged into each tracked event.
 */
#include "engine/platform/LocalServices.h"

#include "engine/platform/Platform.h"

namespace engine {

void LocalServices::Install(Platform& platform, Sink sink) {
    // One object serves all three, so they share its sink and state.
    const auto services = std::make_shared<LocalServices>(std::move(sink));
    platform.social = services;
    platform.analytics = services;
    platform.attribution = services;
}

void LocalServices::Initialize(Action done) {
    // Set before the callback, which may already ask for it.
    initialized = true;
    done();
}

void LocalServices::ActivateApp() {
    if (sink) sink(Properties{{"call", "activate_app"}});
}

void LocalServices::Track(std::string_view event, const Properties& properties) {
    if (!sink) return;
    Json all = superProperties;
    // Applied second, so an event's own value wins over a super property of the same key.
    for (const auto& [key, value] : properties) all[key] = value;
    sink(Properties{{"call", "track"}, {"event", event}, {"properties", std::move(all)}});
}

void LocalServices::SendEvent(std::string_view token) {
    if (sink) sink(Properties{{"call", "attribution"}, {"token", token}});
}

void LocalServices::RecordUser(std::string_view call, const Properties& properties) {
    if (sink) sink(Properties{{"call", call}, {"properties", properties}});
}

}  // namespace engine
