#pragma once

#include "game/home/screen/HomeUIBase.h"

namespace game {

class AdBonuses;
class AdOffers;
class BuffButtons;
class ConvoyOffer;
class DayNightWidget;
class HomeButtons;
class HomeClocks;
class HomeLocks;
class HomeTips;
class HomeTopAssistant;

/// The window that stays over the workshop for the whole run; `UIMgr::homeUI`. It shows and hides itself,
/// and is the way in to its parts, which are components beside it. See docs/home.md.
class HomeUI_UICtrl : public HomeUIBase {
public:
    enum class UNLOCK_ICON_TYPE { DIAMOND, USEDCARBUSINESS };

    // Showing and hiding. Only the opening tutorial deactivates the window: hidden, its clocks run on.
    /// Around a popup. The top bar stays.
    void ShowNomalUI();
    void HideNomalUI();
    /// Around a full-screen view, such as the car book, during which `ShowNomalUI` does nothing, so
    /// that its popups do not bring the home screen back behind it.
    void ShowUI() override;
    void HideUI() override;
    void ShowTop();
    void ShowOrHideTopUI(bool show);
    /// Around a race or the used-car check, during which `ShowNomalUI` does nothing.
    void OnOtherScene(bool entering);
    /// Brings every built place into view, clear of the buttons.
    void FrameWorkshop();
    /// Switches the whole interface off or on.
    static void onUIChange();

    // The ad buffs
    static float IsDoubleSpeed();
    static bool IsDoubleExp();
    static bool IsDoubleMoney();

    // The ad offers
    /// Switches the rotation of the two offer buttons.
    void SetIsCheckAD(bool on);
    /// The answer to the convoy's popup.
    void OnSelfDriving(bool started);
    /// Resumes a convoy after a restart.
    void InitSelfDriving(int seconds);

    // Red dots
    /// Refreshes the schedule's dot and the row that shows its first task.
    void OnCheckMissionTip();
    void CloseLoginRewardTip(bool shown);
    void UsedcarBusinessTips(bool shown);
    void UpdateHandbookBtn();
    /// Whether a used-car task has been fulfilled.
    static bool IsUseCarComplete();

    // Locked looks
    void SetRacingBtnState(bool unlocked);
    void SetTaskBtnState(bool unlocked);
    void SetDiamondBtnState(bool unlocked);
    void SetUsedCarBtnState(bool unlocked);
    /// Flies the button's picture to it, runs `call` and unlocks it.
    void ShowUnlockIconAnim(UNLOCK_ICON_TYPE type, Action call);

    /// The developer's play-time clock.
    void ShowGameTime(bool shown);

    Ref<Node> topGo;  ///< The top bar, which lies above the popups.
    Ref<Button> taskRewardBtn;
    // What the tutorials point at
    Ref<Button> missionBtn;
    Ref<Button> mainPoltBtn;
    Ref<Image> lightImage;

    Ref<HomeButtons> menu;
    Ref<HomeTips> tips;
    Ref<HomeLocks> locks;
    Ref<HomeClocks> clocks;
    Ref<DayNightWidget> dayNight;
    Ref<AdOffers> offers;
    Ref<ConvoyOffer> convoy;
    Ref<BuffButtons> buffButtons;
    Ref<AdBonuses> bonuses;
    Ref<HomeTopAssistant> assistantContent;

private:
    void OnCreate() override;
    void OnBegin() override;
    void OnUpdatePopularity() override;
    void AddParts();

    Ref<Animator> topAnim;
    bool isOtherScene = false;
    bool isFullView = false;
};

}  // namespace game
