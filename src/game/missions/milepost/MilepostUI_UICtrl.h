#pragma once

#include "game/framework/windows/UICtrl.h"

namespace engine {
class RecyclingList;
class ScrollView;
}  // namespace engine

namespace game {

/// "MilepostUI": the milestones from the first to the current one, which is at the bottom. They are
/// claimed in table order, and each claim reveals the next.
class MilepostUI_UICtrl : public UICtrl {
public:
    static MilepostUI_UICtrl& Open();

    /// Lists the milestones up to the current one and scrolls to it.
    void Init();
    /// After a cell has paid: claims the current milestone and shows the next.
    void OnGetAward();
    void Close() override;

private:
    static constexpr float kSpacing = 10;

    void OnCreate() override;
    /// The list's request, with the cell's position from 1.
    void ShowItems(Node& cell, int index);
    /// Glides the list to its bottom once the frame has laid it out.
    Task IESetScroll();

    Ref<ScrollView> scrollRect;
    Ref<Node> scrollContentTs;
    Ref<RecyclingList> list;
    Vec2 contentPos{0};
};

}  // namespace game
