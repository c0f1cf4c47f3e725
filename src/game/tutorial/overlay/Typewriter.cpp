/*
 * Types a line by tweening a character count from 0 to its full length. Every update rewrites the
 * label as the typed part followed by the rest in a transparent colour.
 */
#include "game/tutorial/overlay/Typewriter.h"

#include "engine/text/RichText.h"
#include "engine/ui/Text.h"

namespace game {

namespace {

constexpr float kCharactersPerSecond = 15;

}  // namespace

Tween Typewrite(Text& label, std::string full) {
    std::vector<StyledCharacter> characters = ReadRichText(full);
    const auto count = static_cast<float>(characters.size());
    auto show = [&label, full = std::move(full), characters = std::move(characters)](float progress) {
        const auto typed = static_cast<std::size_t>(progress);
        if (typed >= characters.size()) {
            label.text = full;
            return;
        }
        const std::size_t cut = typed == 0 ? 0 : characters[typed - 1].end;
        const std::string shown = full.substr(0, cut);
        // The tail loses its tags, since a colour tag inside it would override the transparent one
        // and show the text early.
        label.text = shown + "<color=#00000000>" + WithoutTags(full).substr(WithoutTags(shown).size());
    };
    show(0);
    return TweenValue(label, 0, count, count / kCharactersPerSecond, std::move(show)).SetEase(Ease::Linear);
}

}  // namespace game
