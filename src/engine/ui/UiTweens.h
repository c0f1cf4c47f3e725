#pragma once

#include <string>

#include "engine/math/Color.h"
#include "engine/tween/Tween.h"

namespace engine {

class CanvasGroup;
class Graphic;
class Image;
class Text;

Tween TweenColor(Graphic& graphic, Color to, Seconds length);
Tween TweenAlpha(Graphic& graphic, float to, Seconds length);
Tween TweenAlpha(CanvasGroup& group, float to, Seconds length);
Tween TweenFill(Image& image, float to, Seconds length);
/// Types `full` character by character, never showing half a tag.
Tween TweenTyping(Text& text, std::string full, Seconds length);

}  // namespace engine
