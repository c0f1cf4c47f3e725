#pragma once

#include "game/framework/windows/UICtrl.h"

namespace engine {
class CanvasGroup;
class ScrollView;
}  // namespace engine

namespace game {

class Dialog;

/// A window drawn as a phone: a column of speech bubbles that keeps the newest in sight.
class PhoneBase : public UICtrl {
public:
    static constexpr std::string_view kNpcBubble = "GUINew/AutomarketItem/Dialog_NPC.prefab";
    static constexpr std::string_view kPlayerBubble = "GUINew/AutomarketItem/Dialog_Player.prefab";
    static constexpr std::string_view kStarCard = "GUINew/AutomarketItem/StarPanelChat.prefab";

    /// A bubble of the other party at the end of the column; `completion` runs when it is typed.
    Dialog& NpcChat(std::string_view text, Action completion, bool isOverbg = false, bool isLastIndex = false,
                    std::string_view spriteName = {});
    Dialog& PlayerChat(std::string_view text, Action completion, bool isOverbg = false,
                       bool isLastIndex = false, std::string_view spriteName = {});
    Node& ShowStarChat();
    /// Eases the column to its newest bubble.
    void UpdateScrollRect();

    Node& ScrollContent() const { return *scrollContent; }

protected:
    void OnCreate() override;
    void RemoveEvent() override;

    /// A reward panel drops in from above the screen, stays a moment, flies into `target` and
    /// vanishes while `group` fades in.
    Task IE_DropIn(Ref<Node> panel, Ref<Node> target, Ref<CanvasGroup> group);

    /// The scroll view and its column, which a window binds before `PhoneBase::OnCreate`.
    std::string scrollPath = "Content/Phone/Scroll View";
    Ref<ScrollView> scrollRect;
    Ref<Node> scrollContent;

private:
    Dialog& Bubble(std::string_view prefab, std::string_view text, Action completion, bool isOverbg,
                   bool isLastIndex, std::string_view spriteName);
    Task IE_UpdateScrollRect();

    TaskHandle coro;
};

}  // namespace game
