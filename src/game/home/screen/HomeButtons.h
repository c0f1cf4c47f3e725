#pragma once

#include "game/framework/windows/UICtrl.h"

namespace game {

/// The home screen's feature buttons: what each opens, and when it refuses.
class HomeButtons : public UICtrl {
public:
    explicit HomeButtons(Node& topBar) : topBar(topBar) {}

    /// Most buttons do nothing while the player checks a used car.
    static bool IsRefused();

    // Those that tutorials and tasks press for the player
    static void OnMission();
    static void OnMianSlot();
    static void OnDiamondHunt();
    static void OnUseCarTaskBtn();
    static void OnRacing();
    static void GuideOnReturn() { OnRacing(); }
    static void OnJumPart();

private:
    void OnCreate() override;
    void UpdateMovetoGetMoneyBtn(bool hasFullPocket);
    void OnMoveToGetMoney();
    void OnShrink();
    void ShowWholeKeys();

    Ref<Node> topBar;
    Ref<Button> moveToGetMoneyBtn;
    Ref<Button> shrinkBtn;
    bool isShrink = false;
};

}  // namespace game
