#pragma once

#include "engine/text/TextLayout.h"
#include "engine/ui/layout/Layout.h"

namespace engine {

/// Puts the children one after another, each at its own size.
class LineLayout : public Layout {
public:
    Vec4 padding{0};  ///< Left, top, right, bottom.
    float spacing = 0;
    TextAlign alignment;
    bool stretchChildren = false;  ///< Across the line, to the full room.

protected:
    LineLayout(int axis, TextAlign alignment) : alignment(alignment), along(axis) {}

private:
    bool Apply() override;
    void AddSettings(Settings& settings) const override { AddSettingsOf(*this, settings); }

    int along;  ///< 0 for x, 1 for y.

    BOOST_DESCRIBE_CLASS(LineLayout, (Layout), (padding, spacing, alignment, stretchChildren), (), ())
};

/// Left to right.
class RowLayout : public LineLayout {
public:
    RowLayout() : LineLayout(0, TextAlign::MiddleLeft) {}

    BOOST_DESCRIBE_CLASS(RowLayout, (LineLayout), (), (), ())
};

/// Top to bottom.
class ColumnLayout : public LineLayout {
public:
    ColumnLayout() : LineLayout(1, TextAlign::UpperCenter) {}

    BOOST_DESCRIBE_CLASS(ColumnLayout, (LineLayout), (), (), ())
};

}  // namespace engine
