/*
 * Loads a token from the settings for each milestone once, at construction, and looks it up
 * whenever a milestone is reported. The table ties the name that callers pass to its settings key,
 * so the two spellings can differ.
 */
#include "game/services/analytics/AttributionEvent.h"

#include "engine/platform/Platform.h"
#include "engine/platform/Services.h"

namespace game {
namespace {

struct Milestone {
    const char* name;
    const char* setting;
};

constexpr Milestone kMilestones[] = {
    {"vip7", "attribution.week_card"},
    {"vip30", "attribution.month_card"},
    {"newgift", "attribution.newcomer_gift"},
    {"watchvedio3", "attribution.video_3"},
    {"watchvedio10", "attribution.video_10"},
    {"watchvedio30", "attribution.video_30"},
    {"解锁赛车数量", "attribution.car_bought"},
    {"解锁新车间", "attribution.place_built"},
    {"点击广告次数", "attribution.video_requested"},
};

}  // namespace

AttributionEvent::AttributionEvent() {
    for (const auto& [name, setting] : kMilestones) {
        // A milestone whose setting is empty gets no entry, so TrackEventNew later finds nothing
        // for it and sends nothing.
        if (std::string token = Platform::Current().settings.Text(setting); !token.empty()) map[name] = token;
    }
}

void AttributionEvent::TrackEventNew(std::string_view name) const {
    const auto milestone = map.find(name);
    if (milestone != map.end()) Platform::Current().attribution->SendEvent(milestone->second);
}

}  // namespace game
