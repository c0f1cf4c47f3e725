#pragma once

#include "engine/ui/Text.h"
#include "engine/ui/layout/Layout.h"

namespace engine {

/// Gives its node the preferred size of the text beside it.
class TextFitter : public Layout {
public:
    float maxWidth = 0;  ///< Above 0, a longer text wraps or shrinks instead.

private:
    bool Apply() override;
    void AddSettings(Settings& settings) const override { AddSettingsOf(*this, settings); }
    /// The text and its style, and whether there were fonts to lay it out with.
    bool ReadsTheRestAsBefore(bool arrangementAsBefore) override;

    Ref<Text> text;
    std::string words;
    TextStyle style;
    bool laidOut = false;

    BOOST_DESCRIBE_CLASS(TextFitter, (Layout), (maxWidth), (), ())
};

}  // namespace engine
