#pragma once

#include "engine/scene/Component.h"
#include "game/Prelude.h"

namespace game {

/// What the player sees in place of a rewarded video: a short card on a canvas of its own, above
/// everything else, that can be closed early. Game time stands still while it shows.
class AdCard : public Component {
public:
    static constexpr Seconds kLength = 3;

    /// `watched` runs when the card has played to its end, `closed` when it goes, either way.
    /// Empty when its template has not been loaded.
    static Ref<AdCard> Open(Action watched, Action closed);

private:
    void OnCreate() override;
    void OnEnable() override { Time::SetScale(0); }
    void OnDisable() override { Time::SetScale(1); }
    Task Play();
    void Close();

    Action watched;
    Action closed;
};

}  // namespace game
