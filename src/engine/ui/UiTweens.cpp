/*
 * Builds tweens that drive a colour, an alpha, a fill or a growing text on UI components. Each
 * hands `Tween` the component, a length and a factory, whose result writes the value for a
 * progress `t`. A start colour or number is read when the factory is called, not when the tween is
 * built.
 */
#include "engine/ui/UiTweens.h"

#include "engine/text/RichText.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace engine {

namespace {

/// `field` is a part of `target`, and so lasts as long as the tween does.
Tween TweenField(Object& target, float& field, float to, Seconds length) {
    return Tween(target, length, [&field, to]() -> Tween::Apply {
        return [&field, from = field, to](float t) { field = std::lerp(from, to, t); };
    });
}

}  // namespace

Tween TweenColor(Graphic& graphic, Color to, Seconds length) {
    return Tween(graphic, length, [&graphic, to]() -> Tween::Apply {
        // At a `t` of 1 the target is assigned outright, so the end colour owes nothing to
        // rounding in the blend.
        return
            [&graphic, from = graphic.color, to](float t) { graphic.color = t == 1 ? to : Mix(from, to, t); };
    });
}

Tween TweenAlpha(Graphic& graphic, float to, Seconds length) {
    return TweenField(graphic, graphic.color.a, to, length);
}

Tween TweenAlpha(CanvasGroup& group, float to, Seconds length) {
    return TweenField(group, group.alpha, to, length);
}

Tween TweenFill(Image& image, float to, Seconds length) {
    return TweenField(image, image.fillAmount, to, length);
}

Tween TweenTyping(Text& text, std::string full, Seconds length) {
    return Tween(text, length, [&text, full = std::move(full)]() -> Tween::Apply {
        return [&text, full, characters = ReadRichText(full)](float t) {
            // The clamp keeps a negative `t` out of the unsigned cast. With 10 characters, 0.35
            // gives 3, and the text is cut at the end of `characters[2]`.
            const auto typed =
                static_cast<std::size_t>(std::max(t, 0.0f) * static_cast<float>(characters.size()));
            text.text = typed >= characters.size()
                            ? full
                            : full.substr(0, typed == 0 ? 0 : characters[typed - 1].end);
        };
    });
}

}  // namespace engine
