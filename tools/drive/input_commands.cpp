/*
 * Turns script commands into taps, drags, wheel turns, text and keys, and plays at random with
 * `monkey`. Taps and drags go through the Driver, while wheel, text and keys go to Input directly
 * and then call Settle, so that the next command meets their outcome. The random player looks at
 * the screen anew before each step, acts, lets the game run a little, and then checks balances and
 * recorded errors. A failure is thrown, which ends the command.
 */
#include <fmt/ranges.h>

#include "engine/core/errors.h"
#include "engine/input/input.h"
#include "engine/input/pointer_target.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "framework/constants/prop_codes.h"
#include "framework/views/view_helper.h"
#include "level_screens/tutorial/guide_overlay.h"
#include "player/lives/heart_helper.h"
#include "player/props/prop_helper.h"
#include "tools/drive/board_driver.h"
#include "tools/drive/driver.h"

namespace tovik {
namespace {

void Tap(Driver& driver, Words& words) { words.NextIsNumber() ? driver.Tap(words.Point()) : driver.Tap(words.Word()); }

void Drag(Driver& driver, Words& words) {
  // Declarators are evaluated from left to right, so the first two numbers are the start and the
  // next two the end.
  const Vec2 from = words.Point(), to = words.Point();
  driver.Drag(from, to, words.NumberOr(0.3));
}

void Wheel(Driver& driver, Words& words) {
  const Vec2 point = words.Point();
  Input::Wheel(point, {0, words.Number()});
  driver.Settle();
}

void Type(Driver& driver, Words& words) {
  // Text goes to whichever field has the focus, so this fails early where there is none.
  if (!KeyTarget::Focused()) throw std::runtime_error("no field has the focus; tap one first");
  Input::Type(words.Rest());
  driver.Settle();
}

void Press(Driver& driver, Key key) {
  Input::PressKey(key);
  driver.Settle();
}

void PressKey(Driver& driver, Words& words) {
  const std::initializer_list<std::string_view> names = {"back",  "enter", "backspace", "delete", "left",
                                                         "right", "home",  "end",       "paste"};
  // The place of the word in the list becomes the Key, so the names must stay in the order of that
  // enum.
  Press(driver, static_cast<Key>(ParseChoice(words.Word(), names)));
}

// One point for each running component that takes presses and that a tap can reach now; covered
// ones yield no point and drop out.
std::vector<Vec2> ReachableControls() {
  std::vector<Vec2> points;
  for (const Ref<Component> component : Scene::Root()->GetAllInChildren<Component>(Search::Active)) {
    if (!component->IsRunning() || !dynamic_cast<PressTarget*>(&*component)) continue;
    if (const std::optional<Vec2> point = Driver::PointToTap(component->node)) points.push_back(*point);
  }
  // A tutorial takes taps only where its hand points, on the board.
  if (const Ref<GuideOverlay> guide = Scene::FindComponent<GuideOverlay>()) {
    if (const Ref<Node> hand = guide->node->FindDeep("hand", Search::Active)) {
      // The middle of the hand: the rectangle's corner plus half its size, in the node's own
      // space, taken to the world and then to the screen.
      points.push_back(Camera::WorldToScreen(hand->ToWorld(hand->LocalRect().min + hand->Size().Scaled({0.5, 0.5}))));
    }
  }
  return points;
}

/// Balances that no sequence of taps may take below zero.
void CheckBalances(int step) {
  using namespace KvConst::PROP_ID;
  // A new kind of balance has to be added to this list to be watched.
  for (const int prop : {COIN, HAMMER, GLOVE, ANVIL, SHUFFLE, ROCKET, BOMB, DISCO, MOVES}) {
    if (PropHelper::GetPropCount(prop) < 0)
      throw std::runtime_error(
          fmt::format("after {} steps, prop {} is at {}", step, prop, PropHelper::GetPropCount(prop)));
  }
  if (HeartHelper::GetHeart() < 0) throw std::runtime_error(fmt::format("after {} steps, lives are below 0", step));
}

/// The screen is a trap when it takes no tap and no back key for this long, or when a running level's board stays
/// locked with no window over it.
constexpr double kTrappedSeconds = 120;

// A window that takes no touches counts only if its type is Normal, so a passive overlay does not
// excuse a locked board.
bool IsWindowOpen() {
  return std::ranges::any_of(ViewHelper::OpenWindows(), [](const Ref<BaseWindow> window) {
    return window->touchMode != TouchMode::None || window->windowType == WindowType::Normal;
  });
}

// False outside a running level, and false under a window, since the board may rightly wait for
// that to close.
bool IsBoardLocked() {
  const Ref<GameLevelScene> scene = Scene::FindComponent<GameLevelScene>();
  return scene && scene->IsRunning() && !IsWindowOpen() && !BoardDriver::IsSettled();
}

std::string DescribeScreen() {
  std::vector<std::string> windows;
  for (const Ref<BaseWindow> window : ViewHelper::OpenWindows()) windows.emplace_back(window->TypeName());
  std::string board;
  if (Scene::FindComponent<GameLevelScene>()) board = fmt::format("; the board: {}", BoardDriver::Unsettled());
  return fmt::format("windows: [{}]{}", fmt::join(windows, ", "), board);
}

/// Mostly taps on controls; otherwise anywhere, which is how the board gets played, and now and then a drag, which
/// turns pages and scrolls lists, or the back key. Stops at the first recorded error, a balance below zero, or a screen
/// with no way out.
void Monkey(Driver& driver, Words& words) {
  const int steps = words.Integer();
  // With the same seed the same numbers are drawn; without one the current frame number serves as
  // the seed.
  Rng random(words.IsEmpty() ? Clock::Frame() : words.Integer());
  // Errors recorded before the command do not stop it; this count is also the index of the first
  // new one.
  const size_t errorsBefore = Errors::All().size();
  double trappedSince = -1;
  for (int step = 0; step < steps; ++step) {
    // 0 to 7 press back, 8 to 17 drag, and the rest tap.
    const int kind = random.Int(100);
    const std::vector<Vec2> controls = ReachableControls();
    if (!controls.empty() && !IsBoardLocked()) {
      // Below zero means that there is a way out at present. One good look clears the timer, so
      // only an unbroken stretch counts as a trap.
      trappedSince = -1;
    } else if (trappedSince < 0) {
      trappedSince = Clock::RealTime();
    } else if (Clock::RealTime() - trappedSince > kTrappedSeconds) {
      throw std::runtime_error(fmt::format("after {} steps, the screen has had no way out for {} s; {}", step,
                                           kTrappedSeconds, DescribeScreen()));
    }
    if (kind < 8) {
      Press(driver, Key::Back);
    } else if (kind < 18) {
      const Vec2 from = Screen::Size().Scaled({random.Float(), random.Float()});
      const Vec2 to = Screen::Size().Scaled({random.Float(), random.Float()});
      driver.Drag(from, to, random.Float(0.05f, 0.5f));
    } else {
      const float x = random.Float(), y = random.Float();
      // Where there are controls, two taps in three pick one of them; the others land anywhere on
      // the screen.
      driver.Tap(!controls.empty() && random.Int(3) > 0 ? random.Pick(controls) : Screen::Size().Scaled({x, y}));
    }
    Loop::Run(random.Float(0, 0.8f));
    CheckBalances(step);
    if (Errors::All().size() > errorsBefore)
      throw std::runtime_error(fmt::format("after {} steps: {}", step, Errors::All()[errorsBefore]));
  }
}

const bool kRegistered = Driver::Register({
    {"tap NAME | X Y", Tap},
    {"drag X1 Y1 X2 Y2 [SECONDS]", Drag},
    {"wheel X Y NOTCHES", Wheel},
    {"type TEXT", Type},
    {"key enter|backspace|delete|left|right|home|end|paste", PressKey},
    {"back", [](Driver& driver, Words&) { Press(driver, Key::Back); }},
    {"monkey STEPS [SEED]", Monkey},
});

}  // namespace
}  // namespace tovik
