#pragma once

#include "engine/scene/Node.h"
#include "game/Prelude.h"

namespace game {

/// The curtain that hides a change of scene. Its clip's events drive it.
class TransactionUI : public Component {
public:
    void Init(Action doEvent, Action complete) {
        onDoEvent = std::move(doEvent);
        onComplete = std::move(complete);
    }

    void OnAnimationEvent(std::string_view name) override {
        if (name == "DoEvent") onDoEvent();
        if (name == "OnComplete") onComplete();
        if (name == "OnClose") GetNode().Destroy();
    }

private:
    Action onDoEvent;
    Action onComplete;
};

}  // namespace game
