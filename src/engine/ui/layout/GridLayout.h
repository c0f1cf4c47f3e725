#pragma once

#include "engine/text/TextLayout.h"
#include "engine/ui/layout/Layout.h"

namespace engine {

/// Gives the children one size and puts them in rows, from the top left.
class GridLayout : public Layout {
public:
    Vec4 padding{0};  ///< Left, top, right, bottom.
    Vec2 cellSize{100};
    Vec2 spacing{0};
    int columns = 0;                               ///< 0 for as many as fit.
    TextAlign alignment = TextAlign::UpperCenter;  ///< Of the grid as a whole.

private:
    bool Apply() override;
    void AddSettings(Settings& settings) const override { AddSettingsOf(*this, settings); }

    BOOST_DESCRIBE_CLASS(GridLayout, (Layout), (padding, cellSize, spacing, columns, alignment), (), ())
};

}  // namespace engine
