/*
 * Drives buttons, toggles, sliders, dropdowns and input fields through simulated touches and keys,
 * then checks values, events and visible nodes. Input is queued and handled as frames pass, so a
 * test must step the loop or settle before it looks at the outcome. The fixture's Tap and Drag
 * settle by themselves, while direct Input calls do not.
 */
#include "engine/ui/button.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/input_field.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"
#include "tests/engine/ui/widget_test.h"

namespace tovik {
namespace {

using ControlsTest = WidgetTest;

TEST_F(ControlsTest, PollingSeesBothPhasesOfAnInstantClick) {
  Show(R"(<Blocker tag="Guide" size="100"/>)");
  Input::Tap({360, 640});
  // Both taps are queued before any frame runs. The first lands on the blocker in the middle, the
  // second beside it, and each must still show Began and Ended in frames of their own.
  Input::Tap({10, 10});
  for (const auto& [phase, over] : {std::pair(TouchPhase::Began, true),
                                    {TouchPhase::Ended, true},
                                    {TouchPhase::Began, false},
                                    {TouchPhase::Ended, false},
                                    {TouchPhase::None, false}}) {
    Loop::Step();
    EXPECT_EQ(Input::Touch(), phase);
    EXPECT_EQ(Input::IsPointerOverInterface(), over);
    const Ref<Node> pressed = Input::PressHit();
    EXPECT_EQ(pressed ? pressed->tag : "", over ? "Guide" : "") << "the last press found what it landed on";
  }
}

TEST_F(ControlsTest, AButtonClicksOnlyWhenItIsReachedAndReleasedOver) {
  Show(R"(<Button name="button" size="200 100"><Blocker size="20"/></Button>
          <Blocker name="cover" pos="80 0" size="40 100"/>)");
  const Ref<Button> button = Find<Button>("button");
  int clicks = 0;
  button->onClick.Add(kNoOwner, [&] { ++clicks; });

  Tap("button");
  // Released 50 from the middle of a button that reaches 100 to each side, so it still counts. The
  // first tap lands on the child blocker and counts for the button as well.
  Drag(PointOf("button"), {-50, 0});
  EXPECT_EQ(clicks, 2);
  Tap("cover");
  // The release is far outside the button's height of 100, so there is no click.
  Drag(PointOf("button"), {0, 300});
  button->SetInteractable(false);
  Tap("button");
  EXPECT_EQ(clicks, 2);
}

TEST_F(ControlsTest, APressLeavesTheScaleToItsTween) {
  Show(R"(<Button name="button" size="200"/>)");
  const Ref<Node> node = Scene::Find("button");
  const float width = node->WorldRect().Size().x;
  tween::Scale(node, 2, 0.2f);
  Input::PointerDown(PointOf("button"));
  Loop::Run(0.5);
  // The tween is over after 0.2 seconds, yet the held button stays below its doubled width: the
  // press shrinks it on top of the scale. Had the press stored and restored the scale itself, the
  // width after release would not be exactly double.
  EXPECT_LT(node->WorldRect().Size().x, width * 1.9f);
  Input::PointerUp(PointOf("button"));
  Loop::Run(1.5);
  EXPECT_FLOAT_EQ(node->WorldRect().Size().x, width * 2);
}

TEST_F(ControlsTest, AGroupKeepsOneToggleOn) {
  Show(R"(<ToggleGroup>
            <Toggle name="a" pos="-100 0" size="80" isOn="true"><Node name="on"/></Toggle>
            <Toggle name="b" pos="100 0" size="80"><Node name="on"/></Toggle>
          </ToggleGroup>)");
  for (const char* name : {"a", "b"}) {
    Find<Toggle>(name)->onValueChanged.Add(kNoOwner,
                                           [=, this](bool on) { log.push_back(fmt::format("{} {}", name, on)); });
  }
  Tap("b");
  Tap("b");
  // Turning b on first turns a off. The second tap on b changes nothing and raises no event, as
  // the group keeps one toggle on.
  EXPECT_EQ(log, (Log{"a false", "b true"}));
  EXPECT_FALSE(Scene::Find("a/on"));
  EXPECT_TRUE(Scene::Find("b/on"));
}

TEST_F(ControlsTest, ASliderFollowsTheFingerWithinItsLimits) {
  Show(
      R"(<Slider name="slider" size="400 40" max="10" wholeNumbers="true"><Node name="fill" stretch="both"/></Slider>)");
  // The finger goes from the middle, 200, to 285 of 400. That is 7.125 of 10, rounded to 7, and
  // the fill becomes 7 / 10 of 400 = 280.
  Drag(PointOf("slider"), {85, 0});
  EXPECT_EQ(Find<Slider>("slider")->Value(), 7);
  EXPECT_FLOAT_EQ(Scene::Find("fill")->Size().x, 280);
  Drag(PointOf("slider"), {-330, 0});
  EXPECT_EQ(Find<Slider>("slider")->Value(), 0);
}

TEST_F(ControlsTest, ADropdownOpensAboveLaterWidgets) {
  Show(R"(<Dropdown name="choice" size="200 60" options="one; two; three"><Text name="label"/>
            <Layout name="list" direction="vertical" pos="0 -30" pivot="top" fit="both">
              <Node name="item" size="200 60"><Text/></Node>
            </Layout>
          </Dropdown>
          <Blocker pos="0 -200" size="600 300"/>)");
  Tap("choice");
  // The third item lies where the later blocker also is, so the tap only reaches it if the open
  // list is on top. Items are numbered from 0.
  Tap("item2");
  EXPECT_EQ(Find<Text>("label")->GetText(), "three");
  Tap("choice");
  // A tap elsewhere closes the list and keeps the choice.
  Tap(Vec2(10, 10));
  EXPECT_FALSE(Scene::Find("list"));
  EXPECT_EQ(Find<Dropdown>("choice")->Value(), 2);
}

TEST_F(ControlsTest, AFieldEditsWholeCharactersWithinItsLimit) {
  Show(R"(<InputField name="field" size="400 60" limit="5">
            <Text name="text" stretch="both" align="left"/><Node name="placeholder"/>
          </InputField>)");
  const Ref<InputField> field = Find<InputField>("field");
  field->onEndEdit.Add(kNoOwner, [this](const std::string& text) { log.push_back(text); });
  // The field has no focus yet, so this must leave no trace.
  Input::Type("ignored");
  Tap("field");
  Input::Type("a狐狸b");
  // Two steps left and a backspace turn a狐狸b into a狸b with the caret after the a. The limit of 5
  // leaves room for two pasted characters, é and !, once broken bytes and the newline are dropped.
  // Home and Delete then remove the a.
  for (const Key key : {Key::Left, Key::Left, Key::Backspace, Key::Paste, Key::Home, Key::Delete}) Input::PressKey(key);
  // Set after the keys are queued but before they are handled, so the paste sees it.
  Clipboard::Set("\xff\né\xe4!too long");
  Input::PressKey(Key::Back);
  Settle();
  EXPECT_EQ(log, Log{"é!狸b"});
  // The field uses up the Back that ends editing; the next one, with no field in focus, gets
  // through.
  EXPECT_FALSE(Input::WasPressed(Key::Back));
  EXPECT_FALSE(Scene::Find("placeholder"));

  Input::PressKey(Key::Back);
  Settle();
  EXPECT_TRUE(Input::WasPressed(Key::Back));
}

TEST_F(ControlsTest, TheCaretStaysInsideAnOverfullField) {
  for (const bool multiline : {false, true}) {
    Show(fmt::format(R"(<InputField name="field" size="200 90" multiline="{}">
                          <Text name="text" stretch="both" align="top-left"/></InputField>)",
                     multiline));
    const Ref<Node> field = Scene::Find("field");
    Tap("field");
    Input::Type("the quick brown fox jumps over the lazy dog, and then does it again");
    Settle();
    EXPECT_TRUE(field->WorldRect().Contains(Scene::Find("caret")->Position().Xy())) << multiline;
    // Otherwise the next round would find two nodes of this name.
    field->Destroy();
  }
}

}  // namespace
}  // namespace tovik
