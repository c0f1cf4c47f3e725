/*
 * Plays pointer and key input into buttons, sliders, toggles, dropdowns and text fields and checks
 * the events and values that result. For buttons, the pointer handlers and the click listener
 * write into one string on the button's node, so a single comparison shows both what happened and
 * in which order. Tests that destroy widgets do so in the middle of a press, a click or an open
 * list, where the interface still refers to them.
 */
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Slider.h"
#include "engine/ui/TextField.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UiSystem.h"
#include "engine/ui/UiTest.h"

namespace engine {
namespace {

using ::testing::ElementsAre;

struct PointerLog : Component {
    void OnPointerDown(const PointerEvent&) override { events += "down "; }
    void OnPointerUp(const PointerEvent&) override { events += "up "; }

    std::string events;
};

class ButtonTest : public UiTest {
protected:
    ButtonTest() {
        // Runs after the members below are initialised, so button and log already exist here.
        button.AddListener({&log, [this] { log.events += "click "; }});
    }

    // Empties the log as it reads it, so a check sees only what happened since the one before.
    std::string TakeEvents() { return std::exchange(log.events, {}); }

    // The order of these members matters, since each is found through an earlier one. The picture
    // is on the child Face, yet the press has to arrive at Ok, where the button and the log are.
    Node& panel = Add(R"(<node name="Panel" size="600 600"><Image/><CanvasGroup/>
        <node name="Ok" size="200 100"><Button/><node name="Face" size="200 100"><Image/></node></node></node>)");
    Button& button = panel.At<Button>("Ok");
    PointerLog& log = button.GetNode().Add<PointerLog>();
    const Vec2 center = CenterOf("Panel/Ok");
};

TEST_F(ButtonTest, TheReleaseGoesToThePressedNodeAndTheClickFollowsIt) {
    Tap("Panel/Ok");
    EXPECT_EQ(TakeEvents(), "down up click ");

    Press(center);
    // 200 above the centre is outside the button, whose half height is 50, but still on the panel.
    // The up event goes to the pressed node all the same, without a click.
    Release(center + Vec2(0, 200));
    EXPECT_EQ(TakeEvents(), "down up ");

    Press(center);
    input.CancelPointers();
    Settle();
    EXPECT_EQ(TakeEvents(), "down up ");
}

TEST_F(ButtonTest, ATapSurvivesShrinkingButNotBeingCovered) {
    const Vec2 rim = center + Vec2(95, 0);
    Press(rim);
    // At 0.8 the button reaches only 80 from its centre, so the release at 95 is outside its new
    // outline and must still count as a click.
    button.GetNode().SetLocalScale(0.8f);
    Release(rim);
    EXPECT_EQ(TakeEvents(), "down up click ");

    Press(center);
    // Covers the whole screen between press and release, so the release finds another node on top.
    Add(R"(<node name="Mask" size="750 1334"><Image/></node>)");
    Release(center);
    EXPECT_EQ(TakeEvents(), "down up ");
}

TEST_F(ButtonTest, ClicksOnlyWhileEnabledAndInteractable) {
    // Each flag is restored after its tap, so it is shown to block the click alone. The pointer
    // events still arrive, which gives three pairs of down and up with the disabled button.
    for (bool* flag : {&button.interactable, &panel.Get<CanvasGroup>()->interactable}) {
        *flag = false;
        Tap("Panel/Ok");
        *flag = true;
    }
    button.SetEnabled(false);
    Tap("Panel/Ok");
    EXPECT_EQ(TakeEvents(), "down up down up down up ");
}

TEST_F(ButtonTest, APressThatIsRefusedMakesNoClickAndLeavesTheButtonAsItWas) {
    struct Refuser : Component {
        // The refusal is made while the down event is being handed out, and the log on the same
        // node still gets that event.
        void OnPointerDown(const PointerEvent&) override { UiSystem::Current().RefuseClick(); }
    };
    Refuser& refuser = button.GetNode().Add<Refuser>();
    Press(center);
    EXPECT_FALSE(button.IsPressed());
    Release(center);
    EXPECT_EQ(TakeEvents(), "down up ");
    // A refusal holds for one press only: the button answers again, and the next tap clicks.
    EXPECT_TRUE(button.Answers());

    refuser.Remove();
    Tap("Panel/Ok");
    EXPECT_EQ(TakeEvents(), "down up click ");
}

TEST_F(ButtonTest, AClickThatClosesItsWindowIsStillOverTheInterface) {
    // Clears the list of listeners while one of them is running, then destroys the window that
    // holds the button. Both must be possible from inside a click.
    button.AddListener({&panel, [this] {
                            button.RemoveAllListeners();
                            panel.Destroy();
                        }});
    Tap("Panel/Ok");
    EXPECT_EQ(canvas.ChildCount(), 0);
    // The window is gone, but for the rest of this frame the tap still counts as one on the
    // interface; the next step ends that.
    EXPECT_TRUE(UiSystem::Current().IsPointerOverInterface());
    Step();
    EXPECT_FALSE(UiSystem::Current().IsPointerOverInterface());
}

TEST_F(ButtonTest, MayBeDestroyedWhileHeld) {
    Press(center);
    // After this line the button and log references must not be used. The centre is a copy taken
    // earlier, so the release can still be aimed.
    panel.Destroy();
    Step();
    Release(center);
    EXPECT_FALSE(UiSystem::Current().Pressed());
}

using ControlTest = UiTest;

TEST_F(ControlTest, ASliderFollowsThePointerAndReportsOnlyChanges) {
    Slider& slider =
        *Add(R"(<node name="Slider" size="400 40"><Slider value="0.5" fill="Fill" handle="Handle"/>
        <node name="Fill" size="400 20"><Image/></node><node name="Handle" size="40 40"/></node>)")
             .Get<Slider>();
    std::vector<float> values;
    slider.onValueChanged.Add({&slider, [&](float value) { values.push_back(value); }});

    // Equal to the value in the markup, so nothing is reported; the list below starts with the
    // press.
    slider.SetValue(0.5f);
    Press(CenterOf("Slider") - Vec2(100, 0));
    // The press was 100 left of the centre of 400 units, which is 0.25. This point lies past the
    // right end at 575, so the value stops at 1 and the handle at that end.
    Release({750, 0});
    EXPECT_THAT(values, ElementsAre(::testing::FloatNear(0.25f, 1e-4f), 1));
    EXPECT_NEAR(CenterOf("Slider/Handle").x, 575, 0.01);
    EXPECT_EQ(slider.fill->fillAmount, 1);

    // Not a number becomes 0. The tap in the middle would set 0.5 if the slider still took input.
    slider.SetValue(NAN);
    slider.interactable = false;
    Tap("Slider");
    EXPECT_EQ(slider.Value(), 0);
}

TEST_F(ControlTest, AToggleFlipsItsMark) {
    Node& node = Add(
        R"(<node name="Sound" size="50 50"><Image/><Toggle checkMark="Tick"/><node name="Tick"/></node>)");
    EXPECT_FALSE(node.At("Tick").IsActive());
    Tap("Sound");
    EXPECT_TRUE(node.Get<Toggle>()->IsOn() && node.At("Tick").IsActive());
}

TEST_F(ControlTest, ADropdownOpensOverLaterWidgetsAndClosesWithItsOwner) {
    Node& node =
        Add(R"(<node name="Pick" size="300 60"><Image/><Dropdown options="A; B; C" caption="Label" row="Row"/>
        <node name="Label"><Text/></node>
        <node name="Row" size="300 60" active="false"><Image/><node name="Label"><Text/></node></node></node>)");
    // Added later, so it would lie over Pick's own children. The list has to open above it for the
    // tap on a row to arrive.
    Add(R"(<node name="Below" at="0 -200" size="750 300"><Image/></node>)");

    Tap("Pick");
    Tap("DropdownList/2");
    // Values count from zero, so row 2 is the third option, without the blank that follows the
    // semicolon.
    EXPECT_EQ(node.Get<Dropdown>()->Value(), 2);
    EXPECT_EQ(node.At<Text>("Label").text, "C");
    EXPECT_FALSE(canvas.Find("DropdownList"));

    Tap("Pick");
    // The list hangs directly under the canvas and so does not go with its owner's node; it has to
    // be closed separately.
    node.Destroy();
    Step(2);
    EXPECT_FALSE(canvas.Find("DropdownList"));
}

TEST_F(ControlTest, ATextFieldEditsWholeCharactersInOrderUpToItsLimit) {
    TextField& field = *Add(R"(<node name="Name" size="300 60"><Image/>
        <TextField value="Old" label="Label" characterLimit="4"/><node name="Label"><Text/></node></node>)")
                            .Get<TextField>();
    Tap("Name");
    // The first typing replaces "Old". Two backspaces leave one character, then the line break is
    // dropped and a, b and 行 fill the limit of four, so c and d are refused. Enter ends the
    // editing, and the last backspace changes nothing. Counting bytes would give other results, as
    // the Chinese characters take three each in UTF-8.
    input.Type("修车厂");
    input.PressKey(Key::Backspace);
    input.PressKey(Key::Backspace);
    input.Type("a\nb行cd");
    input.PressKey(Key::Enter);
    input.PressKey(Key::Backspace);
    Settle();
    EXPECT_EQ(field.Value(), "修ab行");
    EXPECT_EQ(field.label->text, field.Value());
    EXPECT_FALSE(UiSystem::Current().IsTyping());
}

}  // namespace
}  // namespace engine
