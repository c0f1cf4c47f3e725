#pragma once

#include "engine/ui/layout/Layout.h"

namespace engine {

/// Gives its node the preferred size of the text beside it.
class TextFitter : public Layout {
public:
    float maxWidth = 0;  ///< Above 0, a longer text wraps or shrinks instead.

private:
    bool Apply() override;

    BOOST_DESCRIBE_CLASS(TextFitter, (Layout), (maxWidth), (), ())
};

}  // namespace engine
