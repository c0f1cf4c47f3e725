/*
 * Keeps nodes only for the indices within the scroll view's window and reuses them as it moves.
 * ShowList sizes the content and refills every visible cell, while Refresh takes the same path but
 * fills just the newly visible ones. Nodes move between `shown`, keyed by index from 0, and
 * `spare`. Prepare must have run before the geometry helpers, which read `view` and `cellSize`.
 */
#include "engine/ui/RecyclingList.h"

#include "engine/core/Fault.h"
#include "engine/scene/RunningList.h"
#include "engine/ui/layout/Layout.h"

namespace engine {

void RecyclingList::ShowList(int cellCount) {
    Prepare();
    count = std::max(cellCount, 0);

    // Rounds up: 10 cells at 3 per line make 4 lines.
    const int lines = (count + PerLine() - 1) / PerLine();
    // The last line has no spacing behind it, and the max keeps an empty list from getting a
    // negative length.
    const float length = std::max(static_cast<float>(lines) * Pitch() - spacing, 0.0f);
    // Read before the resize, so that the same offset can be set again afterwards.
    const float offset = view->Offset();
    const Vec2 size = view->Content().Size();
    const Vec2 newSize = IsVertical() ? Vec2(size.x, padding.y + length + padding.w)
                                      : Vec2(padding.x + length + padding.z, size.y);
    if (glm::distance(size, newSize) > 0.5f) {
        view->Content().SetSize(newSize);
        view->SetOffset(offset);
    }
    ShowVisibleCells(true);
}

Vec2 RecyclingList::CellSize() {
    Prepare();
    return cellSize;
}

void RecyclingList::OnEnable() {
    RunningList<RecyclingList>::Current().Add(*this);
}
void RecyclingList::OnDisable() {
    RunningList<RecyclingList>::Current().Remove(*this);
}

void RecyclingList::Prepare() {
    if (view) return;
    ScrollView& scroll = *GetNode().Get<ScrollView>();
    Node& content = scroll.Content();
    if (!cell) {
        if (content.ChildCount() == 0) throw std::logic_error("a recycling list has no cell to copy");
        cell = content.Child(0);
    }
    cellSize = cell->Size();
    cell->SetActive(false);
    if (cell->IsWithin(content)) cell->SetParent(GetNode());
    if (const Ref<Layout> layout = content.Get<Layout>()) layout->SetEnabled(false);
    // Set last, as it marks the preparation as done; after the throw above, the next call tries
    // again.
    view = scroll;
}

float RecyclingList::Pitch() const {
    // At least 1, because VisibleRange divides by it.
    return std::max((IsVertical() ? cellSize.y : cellSize.x) + spacing, 1.0f);
}

std::pair<int, int> RecyclingList::VisibleRange() const {
    const Vec2 window = view->Viewport().Size();
    const float from = view->Offset() - (IsVertical() ? padding.y : padding.x);
    const float to = from + (IsVertical() ? window.y : window.x);
    const auto indexOfLine = [this](float line) {
        // Clamped while still a float, so a far offset cannot overflow the int.
        return static_cast<int>(
            std::clamp(line * static_cast<float>(PerLine()), 0.0f, static_cast<float>(count)));
    };
    return {indexOfLine(std::floor(from / Pitch())), indexOfLine(std::ceil(to / Pitch()))};
}

bool RecyclingList::ShowVisibleCells(bool refill) {
    if (!view) return false;
    const auto [first, end] = VisibleRange();
    if (std::exchange(shownRange, {first, end}) == std::pair(first, end) && !refill) return false;

    // Comes before the loop so that cells leaving the window can serve those entering it.
    RetireCellsOutside(first, end);
    std::vector<int> toFill;
    for (int index = first; index < end; ++index) {
        Ref<Node>& node = shown[index];
        if (!node || refill) toFill.push_back(index);
        if (!node) node = TakeSpareCell();
        // Rising order puts the shown cells first and pushes the inactive spares behind them.
        node->SetSiblingIndex(index - first);
        Place(*node, index);
    }

    // Filling one cell may show the list anew, or remove it.
    for (const int index : toFill) {
        // Looked up anew each time, since a nested call may have retired or replaced the cell.
        const auto entry = shown.find(index);
        if (!IsAlive() || entry == shown.end() || !entry->second) continue;
        Node& node = *entry->second;
        node.SetActive(true);
        CallGuarded(fillCell, node, index + 1);
    }
    return !toFill.empty();
}

void RecyclingList::RetireCellsOutside(int first, int end) {
    std::erase_if(shown, [&](const auto& entry) {
        const auto& [index, node] = entry;
        // Nodes destroyed elsewhere are dropped and never become spares.
        if (!node || node->IsBeingDestroyed()) return true;
        if (index >= first && index < end) return false;
        node->name = "Spare";
        node->SetActive(false);
        spare.push_back(node);
        return true;
    });
}

Node& RecyclingList::TakeSpareCell() {
    std::erase_if(spare, [](const Ref<Node>& node) { return !node || node->IsBeingDestroyed(); });
    if (spare.empty()) return cell->Clone(view->Content());
    Node& node = *spare.back();
    spare.pop_back();
    return node;
}

// The cells of a line are centred across the content.
void RecyclingList::Place(Node& node, int index) const {
    const int along = IsVertical() ? 1 : 0;
    const int across = 1 - along;
    const float step = cellSize[across] + spacing;
    // Padding runs left, top, right, bottom, so the opposite side lies two further on.
    const float room = view->Content().Size()[across] - padding[across] - padding[across + 2];
    const float lineLength = step * static_cast<float>(PerLine()) - spacing;

    Vec2 corner{padding.x, padding.y};
    corner[along] += Pitch() * static_cast<float>(index / PerLine());
    // With room 400 and 3 cells of 100 spaced by 10, a line is 320 long, so its cells start at 40,
    // 150 and 260 past the padding.
    corner[across] += (room - lineLength) / 2 + step * static_cast<float>(index % PerLine());
    node.name = std::to_string(index);
    PlaceFromTopLeft(node, corner, cellSize);
}

}  // namespace engine
