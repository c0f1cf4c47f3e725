/*
 * Turns SDL events into calls on the current engine Input, with mouse and finger positions first
 * mapped from the window to the screen by a Letterbox. The mouse is pointer 0; a finger's pointer
 * number is its slot in `fingers`, taken on a press and freed on its release or by Cancel.
 */
#include "host/window/InputFeed.h"

#include <SDL.h>

#include <algorithm>

#include "engine/input/Input.h"
#include "host/renderer/Letterbox.h"

namespace host {
namespace {

using engine::Input;
using engine::Vec2;

/// False on the bars beside the picture, where widgets wait that have slid out of sight.
bool IsOnScreen(Vec2 position) {
    return engine::Rect{Vec2(0), engine::kScreenSize}.Contains(position);
}

bool IsTouchpad(SDL_TouchID device) {
    const SDL_TouchDeviceType type = SDL_GetTouchDeviceType(device);
    return type == SDL_TOUCH_DEVICE_INDIRECT_ABSOLUTE || type == SDL_TOUCH_DEVICE_INDIRECT_RELATIVE;
}

}  // namespace

void InputFeed::Feed(const SDL_Event& event, glm::ivec2 windowSize) {
    constexpr int kMouse = 0;
    constexpr SDL_Keycode kLastCharacterKey = 127;
    Input& input = Input::Current();
    const Letterbox box(windowSize.x, windowSize.y);

    switch (event.type) {
        case SDL_MOUSEMOTION:
            input.MovePointer(kMouse, box.ToScreen(Vec2(event.motion.x, event.motion.y)));
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            if (event.button.button != SDL_BUTTON_LEFT) break;
            const Vec2 position = box.ToScreen(Vec2(event.button.x, event.button.y));
            // A release counts on the bars too, or a drag that ends there would leave the pointer
            // held.
            if (event.type == SDL_MOUSEBUTTONUP) {
                input.ReleasePointer(kMouse, position);
            } else if (IsOnScreen(position)) {
                input.PressPointer(kMouse, position);
            }
            break;
        }
        case SDL_MOUSEWHEEL: input.TurnWheel(event.wheel.preciseY); break;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP:
            if (IsTouchpad(event.tfinger.touchId)) break;
            // SDL gives fingers as fractions of the window: 0.5 in one 400 wide is 200.
            FeedFinger(event, box.ToScreen(Vec2(event.tfinger.x, event.tfinger.y) * Vec2(windowSize)));
            break;
        case SDL_KEYDOWN: {
            // Both sides name a key by its character.
            const SDL_Keycode key =
                event.key.keysym.sym == SDLK_KP_ENTER ? SDLK_RETURN : event.key.keysym.sym;
            const bool counts = event.key.repeat == 0 || key == SDLK_BACKSPACE;
            // SDL's codes for keys without a character, such as the arrows, lie far above 127 and
            // are dropped; keypad Enter would be too, were it not turned into Return.
            if (counts && key <= kLastCharacterKey) input.PressKey(engine::Key{key});
            break;
        }
        case SDL_TEXTINPUT: input.Type(event.text.text); break;
        default: break;
    }
}

void InputFeed::Cancel() {
    // Fingers still down find no slot afterwards, so their later motion and release are ignored.
    fingers = {};
    Input::Current().CancelPointers();
}

void InputFeed::FeedFinger(const SDL_Event& event, Vec2 position) {
    const std::optional<std::int64_t> id = event.tfinger.fingerId;
    // A press looks for an empty slot, the rest for their own id. A third finger finds neither and
    // is ignored.
    const auto slot = std::ranges::find(fingers, event.type == SDL_FINGERDOWN ? std::nullopt : id);
    if (slot == fingers.end()) return;
    const auto finger = static_cast<int>(slot - fingers.begin());

    if (event.type == SDL_FINGERDOWN) {
        if (!IsOnScreen(position)) return;
        *slot = id;
        Input::Current().PressPointer(finger, position);
    } else if (event.type == SDL_FINGERUP) {
        slot->reset();
        Input::Current().ReleasePointer(finger, position);
    } else {
        Input::Current().MovePointer(finger, position);
    }
}

}  // namespace host
