#pragma once

#include "game/framework/windows/UICtrl.h"
#include "game/home/screen/HomeEvents.h"

namespace game {

/// What tells the player that something waits: the red dots, the row of the first schedule task, and the
/// shortcuts that come and go.
class HomeTips : public UICtrl {
public:
    void OnCheckMissionTip();
    void UpdateHandbookBtnTips() const;
    void ShowSignInTip(bool shown) const;
    void ShowUsedCarTip(bool shown) const;

private:
    void OnCreate() override;
    void OnBegin() override;
    /// The sign-in's days come with the clock and the start of the game, not with an event.
    void Tick() override;

    /// A dot stays dark while the game lacks the `window` that would clear it.
    void SetDot(const std::string& button, bool lit, std::string_view window) const;
    void FillMissionRow();
    void OnCheckMainSlotTip() const;
    void SetMiepostTips() const;
    void CheckLoginTip(bool shown) const;

    void UpdateUsedCarChat();
    void UpdateVipVisitorIcon(const VisitorIconInfo& info) const;
    void ShowOperationButton(bool shown) const;

    bool isChatShown = false;
    mutable bool isSignInLit = false;
};

}  // namespace game
