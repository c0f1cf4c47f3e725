#pragma once

#include <array>
#include <cstdint>
#include <optional>

#include "engine/math/Math.h"

union SDL_Event;

namespace host {

/// Passes the window's mouse, touch and key events on to the running world's input.
class InputFeed {
public:
    void Feed(const SDL_Event& event, glm::ivec2 windowSize);
    /// Lets go of everything that is held, without a tap.
    void Cancel();

private:
    void FeedFinger(const SDL_Event& event, engine::Vec2 position);

    /// The system's ids of the fingers that are down, by the engine's finger number.
    std::array<std::optional<std::int64_t>, 2> fingers;
};

}  // namespace host
