#pragma once

#include <map>

#include "engine/ui/ScrollView.h"

namespace engine {

/// Fills the scroll view on its node with any number of equal cells, of which only the visible ones
/// exist. They are the content's first children, in order, named by their position from "0".
class RecyclingList : public Component {
public:
    /// Given a cell, new or used before, and its position from 1.
    using FillCell = Callback<Node&, int>;

    void Init(FillCell fill) { fillCell = std::move(fill); }
    /// Sizes the content for `cellCount` cells and fills the visible ones at once, also those that were
    /// shown already. The scroll position stays.
    void ShowList(int cellCount);

    int Count() const { return count; }
    Vec2 CellSize();

    /// Fills the cells that have scrolled into view, and says whether there were any.
    bool Refresh() { return ShowVisibleCells(false); }

    float spacing = 0;
    int cellsPerLine = 1;
    Vec4 padding{0};  ///< Left, top, right, bottom.
    Ref<Node> cell;   ///< What is copied: the content's first child unless set. It leaves the content.

private:
    void OnEnable() override;
    void OnDisable() override;

    void Prepare();
    bool IsVertical() const { return view->direction == Direction::Vertical; }
    int PerLine() const { return std::max(cellsPerLine, 1); }
    /// From one line of cells to the next.
    float Pitch() const;
    /// The first visible index, and the one behind the last.
    std::pair<int, int> VisibleRange() const;
    bool ShowVisibleCells(bool refill);
    void RetireCellsOutside(int first, int end);
    Node& TakeSpareCell();
    void Place(Node& node, int index) const;

    FillCell fillCell;
    int count = 0;
    Ref<ScrollView> view;  ///< Empty until the list is first used.
    Vec2 cellSize{0};
    std::pair<int, int> shownRange;
    std::map<int, Ref<Node>> shown;
    std::vector<Ref<Node>> spare;

    BOOST_DESCRIBE_CLASS(RecyclingList, (), (spacing, cellsPerLine, padding, cell), (), ())
};

}  // namespace engine
