#pragma once

#include "engine/assets/Sprite.h"
#include "engine/tween/Tween.h"
#include "game/framework/windows/UICtrl.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace game {

/// One speech bubble of a phone chat. It types its line, grows with it, and says when it is done.
class Dialog : public UICtrl {
public:
    /// Reading speed, in visible characters a second.
    static constexpr float kCharactersPerSecond = 50;

    /// Types `text` (a text key). `completion` runs when the line is whole.
    void Init(std::string_view text, Action completion, bool isOverbg = false, bool isLastIndex = false);
    /// Shows a car's picture instead of a line.
    void Init(AssetPtr<Sprite> carSprite, Action completion);
    /// The speaker's portrait from "SpriteNew/RoleSmall/"; without a name or such a picture the
    /// template's stays.
    void SetSprite(std::string_view name);

    /// How long a line of that text takes to type; below 0 for a line whose tags are shorter than
    /// the usual ones.
    static float RevealTime(std::string_view translated);

    const std::string& ContentStr() const { return contentStr; }

    static constexpr float baseImageSpacing = 55;
    static constexpr float otherImageSpacing = 42;

private:
    void OnCreate() override;

    void DoText(Action completion);
    void UpdateDialogSize();
    void UpdateRect(float h);
    void UpdateBaseRect(float h);

    Ref<Text> dialogText;
    Ref<Node> dialogBG;
    Ref<Image> carIcon;
    Ref<Text> baseDialogText;
    Ref<Node> baseDialogBG;
    Ref<Image> RoleImage;
    bool isPreDialogOverText = false;
    bool isLastDialog = false;
    std::string contentStr;
    Tween typing;
};

}  // namespace game
