/*
 * Opens, uses and closes the game's windows in a launched game, mostly by presses at screen
 * positions as a player would make them. The tests check when a window takes input, what its
 * buttons do, and how toasts, rewards and translated texts behave. Closing and opening take time,
 * so many checks look at the moment in between and then let it pass with Run or RunUntilGone. A
 * fresh Launch shows what had really been saved.
 */
#include "drive/Sight.h"
#include "engine/input/Input.h"
#include "game/framework/dialogs/Privacy_UICtrl.h"
#include "game/framework/dialogs/Setting_UICtrl.h"
#include "game/framework/dialogs/TipsChose_UICtrl.h"
#include "game/framework/dialogs/Tips_UICtrl.h"
#include "game/framework/dialogs/UIItemExplain.h"
#include "game/framework/launch/GameLaunch.h"
#include "game/framework/sound/SoundManager.h"
#include "game/framework/tween/AwardGold.h"
#include "game/framework/windows/Window.h"
#include "game/framework/windows/WindowOpening.h"
#include "game/support/GameTest.h"

namespace game {
namespace {

constexpr Event<> kNoted{"NOTED"};

class WindowsTest : public GameTest {
protected:
    WindowsTest() { LaunchStartedGame(); }

    Action Count() {
        return {kNoOwner, [this] { ++calls; }};
    }

    int calls = 0;
};

/// Counts an event, and the taps on a button that it has not registered, like that of one of its rows.
struct Probe : UICtrl {
    void OnCreate() override {
        UICtrl::OnCreate();
        Listen(kNoted, &Probe::Note);
        // Leads to the same counter as the event, so a single number shows whether either one
        // still gets through to a closing window.
        View<Button>("Content/Button").AddListener({this, &Probe::Note});
    }
    void Note() { ++heard; }

    int heard = 0;
};

TEST_F(WindowsTest, OnlyThePlainFormReusesAWindowAndNeverAClosingOne) {
    Tips_UICtrl& box = Tips_UICtrl::Open();
    EXPECT_EQ(&Tips_UICtrl::Open(), &box);
    box.Close();
    EXPECT_TRUE(Windows().HasUI("TipsUI"));
    // The closing box still exists, as HasUI has just shown, so a different address means a new
    // window. With the one that ShowUIViewNew makes regardless, there are three.
    EXPECT_NE(&Tips_UICtrl::Open(), &box);
    Windows().ShowUIViewNew<Tips_UICtrl>("TipsUI");
    EXPECT_EQ(Windows().UIContent->ChildCount(), 3);
    EXPECT_FALSE(Windows().CouldTouch3D() || Windows().CanDoGuide());

    Windows().CloseAllUI();
    // Windows on their way out still block the scene and the guide, so the closing has to finish
    // first.
    Run(0.6f);
    EXPECT_TRUE(Windows().CouldTouch3D() && Windows().CanDoGuide());
}

TEST_F(WindowsTest, AClosingWindowHearsNothingAndFinishesOnce) {
    auto& window = Windows().Open<Probe>("TipsUI");
    // The position is kept so that the button can be pressed after the window has begun to close.
    const Vec2 button = hand.Reach("Content/Button");
    hand.TapAt(button);
    EventMgr::Instance().DispatchEvent(kNoted);
    EXPECT_EQ(window.heard, 2);

    window.CloseThen(Count());
    // Closing again during the closing must neither drop the action given to CloseThen nor run it
    // twice.
    window.Close();
    hand.Press(button);
    EventMgr::Instance().DispatchEvent(kNoted);
    EXPECT_EQ(window.heard, 2);
    EXPECT_EQ(calls, 0);
    Run(1);
    EXPECT_EQ(calls, 1);
}

TEST_F(WindowsTest, TheMessageBoxSaysYesByItsButtonOrItsBackground) {
    // A spot on the screen outside the box itself.
    const Vec2 background{40, 300};
    const auto ask = [this]() -> Tips_UICtrl& {
        Tips_UICtrl& box = Tips_UICtrl::Open().Init("Yes", "No", "Really?", Count(), "");
        // Waits for the box to finish opening, since it takes no input before that.
        Run(0.4f);
        return box;
    };
    ask();
    EXPECT_EQ(TextOf("TipsUI/Content/bg/Text"), "");
    Tap("Content/noBtn");
    EXPECT_TRUE(RunUntilGone("TipsUI", 1));
    EXPECT_EQ(calls, 0);

    ask();
    hand.TapAt(background);
    EXPECT_TRUE(RunUntilGone("TipsUI", 1));
    EXPECT_EQ(calls, 1);

    // With its background switched off the box has to stay open, and its own button must still say
    // yes.
    ask().SetBgButtonEnable(false);
    hand.TapAt(background);
    EXPECT_FALSE(RunUntilGone("TipsUI", 1));
    Tap("Content/Button");
    EXPECT_TRUE(RunUntilGone("TipsUI", 1));
    EXPECT_EQ(calls, 2);
}

TEST_F(WindowsTest, TheConfirmationBoxActsAtTheTapAndOnlyOnce) {
    TipsChose_UICtrl::Open().Init("Really?", Count());
    const Vec2 ok = hand.Reach("Content/OkButton");
    hand.Press(ok);
    // No time has passed since the press, so the action does not wait for the box to close. The
    // two taps that follow hit a box that is closing.
    EXPECT_EQ(calls, 1);
    hand.TapAt(ok);
    hand.TapAt(ok);
    EXPECT_EQ(calls, 1);
}

TEST_F(WindowsTest, APressRightAfterAnotherMakesNoClickButLeavesTheButtonOn) {
    Setting_UICtrl::Open();
    const Vec2 sound = hand.Reach("audioBtn");
    hand.Press(sound);
    hand.TapAt(sound);
    // The first press switched the sound off. Had the tap right after it clicked too, the sound
    // would be on again; the third tap shows that the button itself still works.
    EXPECT_FALSE(Data().playerData->isSound);
    EXPECT_TRUE(drive::CanBeTapped(Find("audioBtn")));
    hand.TapAt(sound);
    EXPECT_TRUE(Data().playerData->isSound);
}

TEST_F(WindowsTest, AWindowTakesNoInputWhileItOpensNorOpensUnderAPressedFinger) {
    Setting_UICtrl::Open();
    EXPECT_FALSE(Find("audioBtn").At<Button>(".").Answers()) << "while it opens";
    Run(WindowOpening::kLeastOpening + 0.3f);
    EXPECT_TRUE(Find("audioBtn").At<Button>(".").Answers());
    Windows().CloseAllUI();
    Run(1);

    // A press on the home screen is under way when a message box opens by itself.
    const Vec2 schedule = hand.Reach("HomeUI/Down/Mission");
    // Pressed through Input and not by the hand, because the finger has to stay down while the box
    // opens.
    Input::Current().PressPointer(0, schedule);
    Run(0.1f);
    Tips_UICtrl::Open().Init("");
    Run(0.5f);
    EXPECT_FALSE(drive::FindShown("TipsUI")) << "it waits, unseen";
    EXPECT_EQ(drive::WhatIsAt(schedule), "Canvas/HomeUIContent/HomeUI/Down/Mission");
    // Releasing completes the tap on the button below and lets the waiting box appear.
    Input::Current().ReleasePointer(0, schedule);
    Run(0.1f);
    EXPECT_TRUE(Windows().HasUI("TaskScheduleUI")) << "the press's tap went where it was meant to";
    EXPECT_TRUE(RunUntilShown("TipsUI", 1));
}

TEST_F(WindowsTest, AButtonThatWasSwitchedOffStaysOffWhenPressed) {
    TipsChose_UICtrl& box = TipsChose_UICtrl::Open();
    box.Init("Really?", Count());
    // The position is taken while the button is still on; the tap then lands on one that has been
    // switched off.
    const Vec2 ok = hand.Reach("Content/OkButton");
    GameUtils::SetButtonEnable(*box.okBtn, false, true);
    hand.TapAt(ok);
    EXPECT_EQ(calls, 0);
}

TEST_F(WindowsTest, TheSettingsActAtOnceAndSurviveACrash) {
    const auto musicPlays = [] { return SoundManager::Instance().MusicChannel().IsPlaying(); };
    EXPECT_TRUE(musicPlays());
    Setting_UICtrl::Open();
    Tap("musicBtn");
    Tap("audioBtn");
    EXPECT_FALSE(musicPlays());
    // With sounds off nothing is played, and the caller learns it from the missing channel.
    EXPECT_EQ(SoundMgr::PlaySound(Sound::Cash), SoundMgr::kNoChannel);
    Tap("privityBtn");
    EXPECT_THAT(machine.application->openedUrls, testing::IsEmpty());
    // No privacy address is set yet, so the button opens the game's own window. Once an address is
    // set, further down, it is opened instead.
    ASSERT_TRUE(RunUntilShown("PrivacyUI/Content/Parts/Leaves/Text"));
    EXPECT_EQ(TextOf("PrivacyUI/Content/Parts/Leaves/Title"), "Nothing leaves this computer");
    Tap("PrivacyUI/Content/OkButton");
    ASSERT_TRUE(RunUntilGone("PrivacyUI"));

    machine.settings.values["privacy.url"] = "https://example.org/privacy";
    Launch();
    // Nothing closed the game properly before this launch, so the setting must have been saved at
    // the tap itself.
    EXPECT_FALSE(musicPlays());
    Setting_UICtrl::Open();
    Tap("musicBtn");
    EXPECT_TRUE(musicPlays() && IsShown("musicBtn/On") && IsShown("audioBtn/Off"));
    // The settings window shows music on and sound off by now: one tap changed one of the saved
    // settings and left the other.
    Tap("privityBtn");
    EXPECT_THAT(machine.application->openedUrls, testing::ElementsAre("https://example.org/privacy"));
}

TEST_F(WindowsTest, AToastStaysItsTimeTakesNoTapsAndIsReused) {
    Windows().ShowTips("first");
    const Node& toast = Windows().TipsContent->Child(0);
    // The usual stay ends between 1.4 and 1.7 seconds. The second toast is given 3 and must still
    // be there after 2.9.
    Run(1.4f);
    EXPECT_TRUE(toast.IsActive());
    EXPECT_FALSE(UIMgr::IsPointerOverUIObject(drive::ScreenPosition(toast.At("Content"))));
    Run(0.3f);
    EXPECT_FALSE(toast.IsActive());

    Windows().ShowTips("second", 3);
    Run(2.9f);
    // The faded toast is used again, so there is still one child.
    EXPECT_EQ(Windows().TipsContent->ChildCount(), 1);
    EXPECT_TRUE(IsShown("content_Text"));
    EXPECT_EQ(TextOf("content_Text"), "second");
}

TEST_F(WindowsTest, ARewardIsOwnedAndSavedBeforeItsIconsLand) {
    const auto wallet = [] {
        return std::array<std::int64_t, 4>{Cash(), Data().Diamond(),
                                           static_cast<std::int64_t>(Data().Popularity()), Data().CarPart3()};
    };
    auto expected = wallet();
    // Experience is granted too but has no place in this wallet. It does have icons, which is why
    // five kinds fly below.
    for (std::int64_t& amount : expected) amount += 5;
    for (const AWARD_TYPE type : {AWARD_TYPE::MONEY, AWARD_TYPE::DIAMOND, AWARD_TYPE::POPULARITY,
                                  AWARD_TYPE::PART_3, AWARD_TYPE::EXP}) {
        Windows().AwardAnim(type, 5, Vec3(0));
    }
    // No frame has passed since the grants, so the amounts cannot have waited for the icons.
    EXPECT_EQ(wallet(), expected);

    // With the game's time at a standstill the icons must still fly and land.
    Time::SetScale(0);
    Shot("reward");
    const auto flying = [] { return Windows().UIEffectContent->GetAllInChildren<AwardGold>().size(); };
    EXPECT_EQ(flying(), 5 * UIMgr::kAwardIcons);
    EXPECT_TRUE(RunUntil([&] { return flying() == 0; }, 1.6f));
    Launch();
    EXPECT_EQ(wallet(), expected);
}

TEST_F(WindowsTest, TextsAreTranslatedBeforeTheyAreFilled) {
    EXPECT_EQ(LanMgr::GetStr(" 确定 "), "OK");
    // A text without a translation stays as it is, but its _ becomes a line break. The _ in the
    // argument is kept, because it is filled in afterwards.
    EXPECT_EQ(LanMgr::GetStr("没有_这一行{0}", "a_b"), "没有\n这一行a_b");
    EXPECT_EQ(LanMgr::GetStr("7 Day"), "7-day card");

    GameLaunch::Instance().lanType = LanType::CN;
    // The key is written in English, so Chinese needs a translation as well; the key itself would
    // be the wrong text.
    EXPECT_EQ(LanMgr::GetStr("7 Day"), "7天卡") << "a text written in English";
    EXPECT_EQ(LanMgr::GetStr(" 确定 "), "确定");
}

TEST_F(WindowsTest, EveryWindowFitsInBothLanguages) {
    for (const char* language : {"en", "zh"}) {
        machine.application->language = language;
        Launch();
        // Fetched after the launch, so that it comes in the language of this pass.
        const std::string message = LanMgr::GetStr("前往商城购买优惠礼包");
        const auto look = [this](std::string_view name) {
            Shot(name);
            Windows().CloseAllUI();
            // Lets the closed windows and the toast disappear before the next picture is taken.
            Run(2);
        };
        Setting_UICtrl::Open();
        Windows().ShowTips(message);
        look("settings");
        Privacy_UICtrl::Open();
        look("privacy");
        Tips_UICtrl::Open().Init(message);
        look("message");
        TipsChose_UICtrl::Open().Init(message, nullptr);
        look("confirmation");
        Windows().ShowUIView<UIItemExplain>("UIItem/UIItemExplain").Init(message);
        look("explanation");
        Windows().ShowTransation(nullptr);
        look("curtain");
        // A long absence brings up the window for offline earnings. It is closed by its own
        // button, as the next launch should not begin with it open.
        Away(47 * 60);
        Shot("offline");
        Tap("GetButton");
    }
}

}  // namespace
}  // namespace game
