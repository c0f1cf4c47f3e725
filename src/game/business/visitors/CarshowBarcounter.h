#pragma once

#include "game/framework/widgets/NPC_DialogBase.h"

namespace game {

/// A character at the show hall's bar who says one of its lines now and then, for as long as it lives.
class CarshowBarcounter : public NPC_DialogBase {
public:
    static constexpr Seconds kLineTime = 4.1f;
    static constexpr Seconds kSilence = 8;

    void ShowChat();

protected:
    CarshowBarcounter(std::string_view bubble, std::vector<std::string_view> lines, Seconds firstDelay)
        : bubble(bubble), lines(std::move(lines)), firstDelay(firstDelay) {}

private:
    void OnCreate() override;
    void OnBegin() override;
    Task IE_ShowChat();

    std::string_view bubble;
    std::vector<std::string_view> lines;
    Seconds firstDelay;
};

/// The one behind the bar.
class CarshowBarcounterIn : public CarshowBarcounter {
public:
    CarshowBarcounterIn() : CarshowBarcounter("Dialog_NPC_Left", {"你好！", "人家在上班呢！", "走开!"}, 5) {}
};

/// The one who leans on it.
class CarshowBarcounterOut : public CarshowBarcounter {
public:
    CarshowBarcounterOut()
        : CarshowBarcounter("Dialog_NPC_Right", {"小姐姐，你好漂亮！", "y m ?", "周末有空吗？"}, 0) {}
};

}  // namespace game
