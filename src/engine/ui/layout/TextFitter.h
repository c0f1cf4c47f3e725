#pragma once

#include "engine/ui/layout/Layout.h"

namespace engine {

/// Gives its node the preferred size of the text beside it.
class TextFitter : public Layout {
public:
    float maxWidth = 0;  ///< Above 0, a longer text wraps or shrinks instead.

private:
    bool Apply() override;
    void AddSettings(Settings& settings) const override { AddSettingsOf(*this, settings); }
    /// The text's own fields and the fonts count too.
    bool ReadsOnlyArrangement() const override { return false; }

    BOOST_DESCRIBE_CLASS(TextFitter, (Layout), (maxWidth), (), ())
};

}  // namespace engine
