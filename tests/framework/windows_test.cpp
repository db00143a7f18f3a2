/*
 * Pops up real windows from templates that each test defines on the spot, advances the game loop
 * by hand, and checks what is shown, what can be touched and which callbacks ran. The probe window
 * appends a word to one shared string from its callbacks, so a single comparison covers both their
 * number and their order. Reading that string through the fixture also empties it, so each
 * expectation sees what happened since the last one. The later tests leave the probe's callbacks
 * aside and check controls, toasts, camera sizing and two image effects in the same way.
 */
#include "engine/audio/audio.h"
#include "engine/input/input.h"
#include "engine/render/bitmap.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/ui/input_field.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"
#include "framework/facade/hooks.h"
#include "framework/screen/camera_helper.h"
#include "framework/screen/camera_sizer.h"
#include "framework/screen/hole_mask_alpha.h"
#include "framework/screen/image_flow_light.h"
#include "tests/support/window_test.h"

namespace tovik {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::StartsWith;

std::string trace;

class ProbeWindow : public BaseWindow {
 public:
  static constexpr std::string_view resourceFile = "probe_window";

  // The ping listener is added once, with the window itself, while OnShow adds the pong listener
  // anew for each showing. The tests tell the two lifetimes apart by sending both notifications.
  void Init(const Args& args) override {
    BaseWindow::Init(args);
    Listen("ping", [] { trace += "ping "; });
    trace += "init ";
  }
  void OnClickReturnBtn() override { trace += "return "; }
  float Backdrop() const { return windowMask->GetColor().a; }

  Action whenClosing = [] {};

 private:
  // A true second argument makes the showing fail before anything is traced. The text of the first
  // argument marks which showing is heard: with 2 it leaves "show2 " and later "pong2 ", and
  // without arguments just "show ".
  void OnShow(const Args& args) override {
    if (args.GetOr<bool>(1, false)) throw std::runtime_error("broken");
    trace += "show" + args[0].Text() + " ";
    Listen("pong", [text = args[0].Text()] { trace += "pong" + text + " "; });
  }
  void OnShowFinish() override { trace += "finish "; }
  void OnClose() override {
    trace += "close ";
    // The action is swapped for an empty one before it is called, so it runs once even if it leads
    // to another closing of the same window.
    std::exchange(whenClosing, [] {})();
  }
};

class OtherProbeWindow final : public BaseWindow {
 public:
  static constexpr std::string_view resourceFile = "other_probe_window";
};

class ProbeScene final : public ViewComponent {
 public:
  static constexpr std::string_view resourceFile = "probe_scene";
};

class WindowsTest : public WindowTest {
 protected:
  // Not at start-up, where the tools that walk every window class would find them.
  WindowsTest() {
    TOVIK_WINDOW(ProbeWindow);
    TOVIK_WINDOW(OtherProbeWindow);
    TOVIK_SCENE(ProbeScene);
  }

  // Defining the template again replaces the one from an earlier call, so each test gets exactly
  // the attributes it asks for. The popup passes no arguments, hence the plain "show " in most
  // traces.
  static Ref<ProbeWindow> Open(std::string_view attributes, std::string_view content = "") {
    Template::Define("probe_window", fmt::format("<ProbeWindow {}>{}</ProbeWindow>", attributes, content));
    return PopupWindow<ProbeWindow>();
  }
  // Uses the popup that takes a class name, which gives back only the base type.
  static Ref<BaseWindow> OpenOther(std::string_view attributes) {
    Template::Define("other_probe_window", fmt::format("<OtherProbeWindow {}/>", attributes));
    return PopupWindow("OtherProbeWindow");
  }
  // Leaves an empty string behind, so nothing is matched twice.
  static std::string Trace() { return std::exchange(trace, ""); }
};

TEST_F(WindowsTest, GrowsOverItsBackdropAndIsReusedWhileOpen) {
  const Ref<ProbeWindow> window = Open(R"(mask="0.7" maskAniTime="0.3")");
  // At the moment of opening the window is slightly small and its backdrop is still clear; both
  // animate from here.
  EXPECT_FLOAT_EQ(window->node->Scale().x, 0.98f);
  EXPECT_EQ(window->Backdrop(), 0);
  // By 0.75 s the backdrop has reached its 0.7, but the opening is not reported as finished. That
  // comes within the next 0.1 s, so the two ends are checked apart.
  Loop::Run(0.75);
  EXPECT_FLOAT_EQ(window->Backdrop(), 0.7f);
  EXPECT_EQ(Trace(), "init show ");
  Loop::Run(0.1);
  EXPECT_EQ(Trace(), "finish ");

  // Popping up an open window gives the same object. It is shown again with the new argument and
  // finishes at once: no second init and no growth from 0.98.
  EXPECT_EQ(PopupWindow("ProbeWindow", 2), window);
  EXPECT_EQ(Trace(), "show2 finish ");
  EXPECT_EQ(window->node->Scale().x, 1);
  SendNotification("pong");
  EXPECT_EQ(Trace(), "pong2 ") << "a showing takes over the listeners of the one before";

  window->OnBackKey();
  EXPECT_FALSE(GetWindow<ProbeWindow>());
  // The closed window is let go in this step; after it, even the listener from Init must be
  // silent, so the trace holds "close " alone.
  Loop::Step();
  SendNotification("ping");
  EXPECT_EQ(Trace(), "close ");
}

TEST_F(WindowsTest, AKeptWindowHidesKeepsListeningAndAnimatesAgain) {
  const Ref<ProbeWindow> window = Open(R"(autoRelease="false" canCloseBySys="false")");
  // With canCloseBySys off, the back key only calls OnClickReturnBtn, which traces "return " and
  // leaves the window open. That is why Close has to follow.
  window->OnBackKey();
  window->Close();
  Loop::Run(1);
  EXPECT_FALSE(IsWindowOpen<ProbeWindow>());
  // The hidden window still hears ping, since it was kept and not released. The trace also has no
  // "finish ", although a whole second has passed: closing right after opening ends the animation
  // without reporting it.
  SendNotification("ping");
  EXPECT_EQ(PopupWindow<ProbeWindow>(), window);
  EXPECT_EQ(Trace(), "init show return close ping show ");
  EXPECT_FLOAT_EQ(window->node->Scale().x, 0.98f);
  // One "pong " and not two: the listener of the first showing is gone, though the window object
  // is the same.
  SendNotification("pong");
  EXPECT_EQ(Trace(), "pong ");
}

TEST_F(WindowsTest, APreloadedWindowWaitsHiddenForItsPopup) {
  Template::Define("probe_window", "<ProbeWindow/>");
  // Loading alone must not run Init or OnShow. Both wait for the popup, which has to find this
  // object instead of making another.
  const Ref<ProbeWindow> preloaded = UnityFacade::PreLoadWindw<ProbeWindow>();
  EXPECT_FALSE(preloaded->IsShow());
  EXPECT_FALSE(preloaded->node->IsActiveInHierarchy());
  EXPECT_EQ(Trace(), "");
  EXPECT_EQ(PopupWindow<ProbeWindow>(), preloaded);
  EXPECT_TRUE(preloaded->node->IsActiveInHierarchy());
  EXPECT_EQ(Trace(), "init show ");
}

TEST_F(WindowsTest, AWindowPoppedAgainFromItsOwnClosingStaysOpen) {
  const Ref<ProbeWindow> window = Open("");
  // The popup happens inside OnClose, while Close is still at work. The step afterwards gives any
  // pending release its chance, and the window must come through it open.
  window->whenClosing = [] { PopupWindow<ProbeWindow>(); };
  window->Close();
  Loop::Step();
  EXPECT_TRUE(IsWindowOpen<ProbeWindow>());
}

TEST_F(WindowsTest, OnlyANormalWindowIsOnTopAndHidesAnUndockedOne) {
  const Ref<ProbeWindow> below = Open(R"(isDock="true")");
  const Ref<BaseWindow> above = OpenOther(R"(isHideOther="true" autoRelease="false")");
  // The toast opens last, yet the window opened before it remains the top one. The docked window
  // below also stays visible, although the upper one asks to hide others.
  ShowToast("modal");
  EXPECT_TRUE(below->IsShow());
  EXPECT_EQ(BaseWindow::topWindow, above);
  above->Close();
  // Nothing moves up into the top place, even though the docked window is still showing.
  EXPECT_FALSE(BaseWindow::topWindow);

  // Both windows are reused here, so the upper one still has its isHideOther. With the dock flag
  // cleared, the same popup now hides the lower window.
  PopupWindow<ProbeWindow>()->isDock = false;
  PopupWindow<OtherProbeWindow>();
  EXPECT_FALSE(below->IsShow());
}

TEST_F(WindowsTest, EachPopupOfAFloatingWindowIsANewOne) {
  const Ref<ProbeWindow> first = Open(R"(windowType="Float")");
  const Ref<ProbeWindow> second = PopupWindow<ProbeWindow>();
  EXPECT_NE(second, first);
  // A floating window is not entered under its class name, so lookups by type find none until one
  // is registered by hand below.
  EXPECT_FALSE(GetWindow<ProbeWindow>());

  ViewHelper::AddDict("ProbeWindow", first);
  ViewHelper::AddDict("ProbeWindow", second);
  EXPECT_EQ(ViewHelper::GetWindow<ProbeWindow>(), first) << "the first registration stays";
  // Removing the name leaves no entry at all; the second window, whose registration was turned
  // down, does not take over.
  ViewHelper::RemoveWindow("ProbeWindow");
  EXPECT_FALSE(ViewHelper::IsWindowOpen<ProbeWindow>());
}

TEST_F(WindowsTest, TakesEveryTapAtAnyWindowSizeAndItsButtonsClick) {
  Template::FromText(R"(<Button name="behind" stretch="both"/>)").Instantiate(canvas);
  Open("", R"(<Button name="go" size="100" click="OnClickReturnBtn"/><Toggle name="switch" size="100" pos="0 200"/>)");
  // One shape is narrower than the other, and the points lie one pixel inside opposite corners. A
  // mask that kept its design size would leave one of them to the button behind.
  for (const Vec2 pixels : {Vec2(270, 630), Vec2(300, 400)}) {
    Screen::SetWindowSize(pixels);
    for (const Vec2 corner : {Vec2(1, 1), Screen::Size() - Vec2(1, 1)}) {
      EXPECT_EQ(Input::TopmostHit(corner)->name, "touchMask");
    }
  }
  // The toggle is tapped twice, on and off again. Together with the button that is three taps, but
  // two click sounds are expected.
  for (const char* name : {"go", "switch", "switch"}) Tap(name);
  EXPECT_THAT(Trace(), testing::HasSubstr("return"));
  EXPECT_THAT(Audio::RecentEffects(), ElementsAre("ui_click", "ui_click"));
}

TEST_F(WindowsTest, FailuresAreRecordedAndNeverThrown) {
  EXPECT_FALSE(PopupWindow("NoSuchWindow"));
  EXPECT_TRUE(PopupWindow<ProbeWindow>()) << "a missing template still gives a window";
  EXPECT_FALSE(ViewComponent::LoadPrefab("", "no_such_template"));
  ViewHelper::UICanvas = nullptr;
  EXPECT_FALSE(PopupWindow<OtherProbeWindow>());
  // One record for each failing call above, in the order of the calls. A missing or additional
  // record fails the match as much as a wrong text does.
  EXPECT_THAT(Errors::Take(), ElementsAre(HasSubstr("no such window"), StartsWith("LoadUI Error!!::"),
                                          StartsWith("Your PrefabName is Error!!"),
                                          "CreateWindow Error!!::No UICanvas OtherProbeWindow"));
}

TEST_F(WindowsTest, AnErrorWhileShowingGivesNoWindowAndIsRecordedWithItsName) {
  Template::Define("probe_window", "<ProbeWindow/>");
  // The second argument makes OnShow throw. The popup has to catch that, give back nothing, and
  // put both the class name and the text of the exception into the record.
  EXPECT_FALSE(PopupWindow<ProbeWindow>({"", true}));
  EXPECT_THAT(Errors::Take(), ElementsAre("CreateWindow Error!!:: ProbeWindow , error :: broken"));
}

TEST_F(WindowsTest, ControlsLoseTheHandlersThatCodeGaveThemBeforeTheirViewWasSetUp) {
  // The view starts inactive, so its set-up is put off until SetActive below. The handlers added
  // in between are the early ones.
  const Ref<Node> view =
      Template::FromText(R"(<ViewComponent active="false"><Button name="b"/><Toggle name="t"/></ViewComponent>)")
          .Instantiate(canvas);
  const Ref<Button> button = view->Find("b")->Get<Button>();
  const Ref<Toggle> toggle = view->Find("t")->Get<Toggle>();
  button->onClick.Add(kNoOwner, [] { trace += "early "; });
  toggle->onValueChanged.Add(kNoOwner, [](bool) { trace += "early "; });
  // Setting the view up drops the handlers that both controls have so far. The one added to the
  // button afterwards stays, and the click sounds are not lost either.
  view->SetActive(true);
  button->onClick.Add(kNoOwner, [] { trace += "late "; });
  button->Click();
  toggle->SetOn(true);
  toggle->SetOn(false);
  EXPECT_EQ(Trace(), "late ");
  EXPECT_THAT(Audio::RecentEffects(), ElementsAre("ui_click", "ui_click"));
}

TEST_F(WindowsTest, NothingOfTheOldSceneSurvivesASwitch) {
  // There are two scenes of the same class, one beside the Canvas node and one under it. The
  // traced parent name shows that the one under Canvas is run.
  Template::Define("probe_scene", R"(
    <Node><ProbeScene active="false"/><Node name="Canvas"><ProbeScene active="false"/></Node></Node>)");
  const Ref<ProbeWindow> window = Open("");
  // Both timers are due after the same 0.1 s. Leaving the scene cancels the first, while
  // canCancelByAll = false carries the second over into the new scene.
  Timer::RegisterOnComplete(0.1f, kNoOwner, [] { trace += "cancellable "; });
  Timer::Register({.duration = 0.1f, .onComplete = [] { trace += "lasting "; }, .canCancelByAll = false});
  Hooks().releaseResources = [] { trace += "release "; };
  UnityFacade::RunToEmptyScene([] {
    UnityFacade::RunScene<ProbeScene>([](Ref<ProbeScene> scene) { trace += scene->node->Parent()->name + " "; });
  });
  Loop::Run(1);
  SendNotification("ping");
  EXPECT_EQ(Trace(), "init show release Canvas lasting ");
  // The window is gone from memory although this test still holds a reference to it.
  EXPECT_FALSE(window.InMemory());
}

TEST_F(WindowsTest, AWindowAskedForWhileTheSceneIsLeftIsDroppedWithoutAnError) {
  UnityFacade::RunToEmptyScene();
  DevLog::Clear();
  // While the old scene is being left there is no canvas, but that is expected, so the message
  // goes to the log and not to the errors.
  EXPECT_FALSE(PopupWindow<OtherProbeWindow>());
  EXPECT_THAT(Errors::All(), testing::IsEmpty());
  EXPECT_THAT(DevLog::Lines(), testing::ElementsAre("CreateWindow Error!!::No UICanvas OtherProbeWindow"));
  Loop::Run(0.1);
  EXPECT_FALSE(PopupWindow<OtherProbeWindow>());
  EXPECT_EQ(Errors::Take().size(), 1u) << "with the old scene gone, it is a fault again";
}

TEST_F(WindowsTest, AReplyReachesAWindowThatHasClosed) {
  const Ref<ProbeWindow> window = Open("");
  // The reply assigns the trace instead of adding to it, which drops the words from opening. It
  // reads openTime when it runs, so "late ", set after the request was made, proves that the
  // closed window can still be reached.
  Request("team_join", {}, window, [window](const Json& result) { trace = window->openTime + result.GetString("x"); });
  window->openTime = "late ";
  window->Close();
  Loop::Run(1);
  requests.at(0).reply(Json::Object({{"x", "reply"}}));
  EXPECT_EQ(Trace(), "late reply");
}

TEST_F(WindowsTest, TheWaitOverlayIsMadeOnceAndBlocksWhileShown) {
  const Ref<ProbeWindow> window = Open("", R"(<Button name="go" size="100" pos="0 400" click="OnClickReturnBtn"/>)");
  window->ShowLoading(true);
  // Showing it again with false does not take the overlay away, so the tap is swallowed. A second
  // overlay would survive the single HideLoading and swallow the next tap too.
  window->ShowLoading(false);
  Tap("go");
  EXPECT_THAT(Trace(), testing::Not(testing::HasSubstr("return")));
  window->HideLoading();
  Tap("go");
  EXPECT_THAT(Trace(), testing::HasSubstr("return"));
}

TEST_F(WindowsTest, AToastShowsPlainTextTakesNoTapsAndStartsAnewWhenReplaced) {
  ShowToast("first");
  Loop::Run(3);
  ShowToast("<b>{0}</b>");
  // The second toast is alive 3.1 s after it replaced the first and gone at 3.3 s. Had it
  // inherited the first one's time, it would have ended long before.
  Loop::Run(3.1);
  // Neither the tags nor the placeholder are interpreted.
  EXPECT_EQ(TextOf("tip"), "<b>{0}</b>");
  EXPECT_FALSE(Find("tip")->Get<Text>()->Style().markup);
  EXPECT_EQ(Find("plate")->LocalPosition().y, 60);
  EXPECT_FALSE(Input::IsOverInterface(Screen::Size() / 2));
  Loop::Run(0.2);
  EXPECT_FALSE(IsWindowOpen("HallTipWindow"));
}

TEST_F(WindowsTest, ANameFieldCorrectsItsTextAndNeedsThreeCharacters) {
  Open("", R"(<TextField name="field" component="InputRegex" change="OnInputChange" btnNext="ok" btnDisable="no"/>
              <Node name="ok"/><Node name="no"/>)");
  const Ref<InputField> field = Find("field")->Get<InputField>();
  const Ref<Node> ok = Find("ok"), no = Find("no");
  const struct {
    const char *typed, *kept;
    bool confirms, warns;
  } cases[] = {{"ab", "ab", false, false},  {"a c", "a c", true, false},   {"   ", "", false, false},
               {"a  b", "a  ", true, true}, {"a中b文", "ab", false, true}, {"éa", "éa", false, true},
               {"abc😀", "abc", true, true}};
  // Confirming goes by the text that is kept, not the text typed: "a中b文" shrinks to "ab" and is
  // too short, while "abc😀" shrinks to "abc" and passes with a warning. A space between letters
  // counts, so "a c" is long enough.
  for (const auto& [typed, kept, confirms, warns] : cases) {
    SCOPED_TRACE(typed);
    field->SetText(typed);
    EXPECT_EQ(field->GetText(), kept);
    EXPECT_EQ(ok->IsActiveSelf(), confirms);
    EXPECT_NE(no->IsActiveSelf(), confirms);
    EXPECT_EQ(IsWindowOpen("HallTipWindow"), warns);
    // Outlasts the warning toast, so that the next case does not see it.
    Loop::Run(3.5);
  }
}

TEST_F(WindowsTest, TheCameraAndLayoutFollowTheShapeOfTheView) {
  const Ref<CameraSizer> sizer =
      Template::FromText(R"(<Camera component="CameraSizer"/>)").Instantiate()->Get<CameraSizer>();
  const char* panel = R"(<SetAdaptation name="panel"/>)";
  // 900 by 1600 is exactly 16:9 and counts as neither longer nor shorter. The visible width is
  // 9.625 for both shapes.
  for (const Vec2 pixels : {Vec2(900, 1600), Vec2(900, 1950)}) {
    Screen::SetWindowSize(pixels);
    EXPECT_NEAR(CameraHelper::Width(), 9.625, 1e-4);
    EXPECT_EQ(CameraHelper::IsLongerThan16x9(), pixels.y > 1600);
    EXPECT_FALSE(CameraHelper::IsShorterThan16x9());
  }
  const Ref<ProbeWindow> onPhone = Open("", panel);
  EXPECT_EQ(Find("panel")->Scale().x, 1);
  onPhone->Close();

  // The board and panels decide the height of a tablet-shaped view, its width that of a long one.
  Screen::SetWindowSize({900, 1950});
  EXPECT_NEAR(sizer->CurrentScale, 0.605, 1e-3);
  // The fixed width gives the height: 9.625 * 1950 / 900 = 20.854, and the orthographic size is
  // half of it.
  EXPECT_NEAR(CameraHelper::OrtographicSize(), 10.427, 1e-3);
  EXPECT_NEAR(CameraHelper::HeightOfCenterPanel(), 2 * 10.427 - 3 * 0.605, 1e-2);
  Screen::SetWindowSize({1920, 1080});
  // Here the height is fixed at 17.125, so the size is its half. The centre panel loses three
  // times the scale: 17.125 - 4.002 = 13.123.
  EXPECT_FLOAT_EQ(CameraHelper::OrtographicSize(), 8.5625f);
  EXPECT_NEAR(sizer->CurrentScale, 1.334, 1e-3);
  EXPECT_NEAR(CameraHelper::HeightOfCenterPanel(), 17.125 - 3 * 1.334, 1e-2);
  PopupWindow<ProbeWindow>();
  // The second popup reuses the open window and must not shrink the panel again, which would give
  // 0.64.
  PopupWindow<ProbeWindow>();
  EXPECT_FLOAT_EQ(Find("panel")->Scale().x, 0.8f);

  // Every shipped dialog frame shrinks so on a tablet, and only there.
  for (const auto& [pixels, scale] : {std::pair(Vec2(1920, 1080), 0.8f), std::pair(Vec2(900, 1600), 1.f)}) {
    Screen::SetWindowSize(pixels);
    // Clearing the windows makes the next popup build its frame for the new size. The canvas is
    // set again afterwards, since without one no window is made.
    ViewHelper::Clear();
    Loop::Step();
    ViewHelper::UICanvas = canvas;
    Template::Define("other_probe_window", R"(<OtherProbeWindow><Dialog size="600 400"/></OtherProbeWindow>)");
    PopupWindow("OtherProbeWindow");
    EXPECT_FLOAT_EQ(Find("dialog")->Scale().x, scale) << pixels.x;
  }
}

TEST_F(WindowsTest, AHoleMaskLetsTouchesThroughOnlyWhereItsPictureIsClear) {
  const Ref<Node> cover = Template::FromText(R"(<Image name="cover" size="400 200" blocks="true"
                                                     component="HoleMaskAlpha">
                                                  <Image name="under" stretch="both" blocks="true"/>
                                                </Image>)")
                              .Instantiate(canvas);
  // Clear on the left, solid on the right.
  Bitmap picture(2, 1);
  // Only the alpha of the right pixel is set; the left one relies on a new bitmap being clear.
  picture.Pixel(1, 0)[3] = 255;
  cover->Get<Image>()->SetSprite(Sprite::FromBitmap(std::move(picture)));
  Loop::Step();
  const Rect area = cover->WorldRect();
  // Takes a fraction of the cover's width, so 0.2 falls on the clear pixel and 0.8 on the solid
  // one.
  const auto at = [&](float across) {
    return HitTest(Camera::WorldToScreen(Vec3(area.min.x + across * area.Size().x, area.Center().y, 0)));
  };
  EXPECT_EQ(at(0.2f), Find("under"));
  // A solid place answers with no node at all, not even the cover itself.
  EXPECT_FALSE(at(0.8f));
  cover->Get<HoleMaskAlpha>()->SetEnabled(false);
  EXPECT_EQ(at(0.8f), Find("under")) << "a mask that is off keeps nothing away";
}

TEST_F(WindowsTest, AFlowLightFeedsItsMaterialEachFrameUntilItIsDisabled) {
  const Ref<Node> shining =
      Template::FromText(R"(<Image name="shining" size="200 100" component="ImageFlowLight" length="0.9" skewRadio="-1"
                                speed="2"/>)")
          .Instantiate(canvas);
  const Ref<ImageFlowLight> light = shining->Get<ImageFlowLight>();
  Loop::Run(0.5);
  const FlowLightMaterial* material = light->Material();
  ASSERT_TRUE(material);
  EXPECT_EQ(material->properties.size(), 12u);
  EXPECT_NEAR(material->GetFloat("_MoveTime"), 0.5f, 0.02f);
  // The template asks for a length of 0.9 and a skew of -1; both are brought into range, to 0.5
  // and 0. Power and colour are not given there, so the values below are defaults.
  EXPECT_FLOAT_EQ(material->GetFloat("_Lengthlitandlar"), 0.5f);
  EXPECT_FLOAT_EQ(material->GetFloat("_SkewRadio"), 0);
  EXPECT_FLOAT_EQ(material->GetFloat("_Power"), 0.55f);
  EXPECT_EQ(material->GetColor("_FlowlightColor"), Color(1, 0.92f, 0.016f, 1));
  EXPECT_GT(shining->Get<Image>()->GetShine().period, 0);

  // Once off, the light stays off, also when the image is shown again.
  shining->SetActive(false);
  shining->SetActive(true);
  Loop::Run(0.5);
  EXPECT_FALSE(light->Material());
  EXPECT_EQ(shining->Get<Image>()->GetShine().period, 0);
}

}  // namespace
}  // namespace tovik
