#pragma once

#include "engine/scene/Node.h"
#include "engine/ui/Text.h"
#include "game/framework/scene/ObjOnClick.h"

namespace game {

/// The hall's clerk, who answers a tap with a line unless it is still saying one.
class NPC1 : public ObjOnClick {
public:
    static constexpr Seconds kLineTime = 4.1f;

    void OnClick() override { ShowChat(); }
    void ShowChat();
    bool IsSpeaking() const { return chat && chat->IsActiveSelf(); }

private:
    void OnCreate() override;
    void OnBegin() override;
    void Tick() override;

    Ref<Node> chatPos;
    Ref<Node> chat;
    Ref<Text> chatText;
    std::vector<std::string> chatStr;
};

}  // namespace game
