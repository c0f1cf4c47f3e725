#include "engine/ui/layout/TextFitter.h"

#include "engine/text/FontSet.h"
#include "engine/ui/Text.h"

namespace engine {

bool TextFitter::ReadsTheRestAsBefore(bool arrangementAsBefore) {
    // The node's components are as they were while its arrangement is.
    if (!arrangementAsBefore) text = GetNode().Get<Text>();
    if (!text) return true;
    // A world's fonts, once there were some, stay as long as it does.
    if (laidOut && text->text == words && text->Style() == style) return true;
    words = text->text;
    style = text->Style();
    laidOut = FontSet::Current() != nullptr;
    return false;
}

bool TextFitter::Apply() {
    const Ref<Text> text = GetNode().Get<Text>();
    if (!text) return false;

    // A new width changes the height, which the next pass then fits.
    const float width = fitWidth ? text->PreferredWidth() : 0;
    return Fit({maxWidth > 0 ? std::min(width, maxWidth) : width, fitHeight ? text->PreferredHeight() : 0});
}

}  // namespace engine
