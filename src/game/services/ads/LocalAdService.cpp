/*
 * Imitates a rewarded video with an `AdCard`, so that the manager sees the same events as from a
 * network. `Load` marks the video ready, and `Show` uses that up and passes the card's callbacks
 * on.
 */
#include "game/services/ads/LocalAdService.h"

#include "game/services/ads/AdCard.h"

namespace game {
namespace {

class CardVideo : public RewardedVideo, public Object {
public:
    CardVideo(Ref<Component> clock, Events events) : clock(std::move(clock)), events(std::move(events)) {}

    void Load() override {
        // The delay of zero keeps `loaded` from running inside `Load` itself.
        clock->DelayCall(0, Action(this, [this] {
                             loaded = true;
                             events.loaded();
                         }));
    }

    bool IsLoaded() const override { return loaded && !card; }

    void Show() override {
        if (!IsLoaded()) return events.failedToShow("no video is loaded");
        // One load serves one showing, so this is cleared even if the card then fails to open.
        loaded = false;
        card = AdCard::Open(events.rewardEarned, events.closed);
        if (!card) return events.failedToShow("the card is missing");
        events.opening();
    }

private:
    Ref<Component> clock;
    Events events;
    Ref<AdCard> card;
    bool loaded = false;
};

}  // namespace

std::unique_ptr<RewardedVideo> LocalAdService::CreateRewardedVideo(std::string_view /*adUnit*/,
                                                                   RewardedVideo::Events events) {
    return std::make_unique<CardVideo>(clock, std::move(events));
}

}  // namespace game
