#pragma once

#include "game/framework/windows/UICtrl.h"

namespace engine {
class Text;
}

namespace game {

/// The clocks that the home screen keeps: the play time with the rating check, the treasure hunt's
/// cooldown, and the parts that the warehouse delivers.
class HomeClocks : public UICtrl {
public:
    explicit HomeClocks(Node& topBar);

    /// The developer's play-time clock.
    void ShowGameTime(bool shown);

private:
    void OnCreate() override;
    void OnBegin() override { CheckHuntTime(); }
    void Tick() override;

    void OnSecondPlayed() const;
    void WriteGameTime() const;
    void CheckHuntTime();
    void UpdateHuntTime();

    Ref<Text> gameTimeText;
    Ref<Text> diamondTimeText;
    Seconds timeCount = 0;    ///< Since the last whole second of play.
    Seconds diamondTime = 0;  ///< Since the cooldown was last written.
    bool isShowTime = false;
    bool isDiamondTime = false;
};

}  // namespace game
