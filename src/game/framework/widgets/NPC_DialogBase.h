#pragma once

#include "engine/scene/Node.h"
#include "engine/ui/Text.h"
#include "game/Prelude.h"
#include "game/framework/widgets/Placement.h"

namespace game {

/// The base of a character's speech bubble: holds it over the character while both show.
class NPC_DialogBase : public Component {
protected:
    /// Finds the anchor "ChatPos".
    void OnCreate() override { chatTarget = GetNode().Find("ChatPos"); }
    /// Takes `chat`, hidden, from the pooled items of that name.
    void TakeBubble(std::string_view itemName);
    /// Shows the bubble with a line that is already translated.
    void Say(std::string line);

    Ref<Node> chatTarget;
    Ref<Node> chat;
    GameUtils::ScreenPin pin;
    Ref<Text> chatText;
    std::vector<std::string> chatStr;  ///< Its lines, translated.

private:
    void Tick() override;
};

}  // namespace game
