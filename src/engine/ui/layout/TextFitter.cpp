#include "engine/ui/layout/TextFitter.h"

#include "engine/ui/Text.h"

namespace engine {

bool TextFitter::Apply() {
    const Ref<Text> text = GetNode().Get<Text>();
    if (!text) return false;

    // A new width changes the height, which the next pass then fits.
    const float width = fitWidth ? text->PreferredWidth() : 0;
    return Fit({maxWidth > 0 ? std::min(width, maxWidth) : width, fitHeight ? text->PreferredHeight() : 0});
}

}  // namespace engine
