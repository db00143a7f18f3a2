#pragma once

#include <functional>
#include <string>

#include "engine/core/callback.h"
#include "engine/scene/node.h"

namespace tovik {

enum class TouchPhase { None, Began, Held, Ended };

enum class Key { Back, Enter, Backspace, Delete, Left, Right, Home, End, Paste };

/// The one finger and the keyboard. Points are screen points: design units from the view's lower left corner.
///
/// What is fed takes effect at the start of a later frame, in order, and at most one press, release or key in each, so
/// that code which polls sees both phases of the shortest click.
class Input {
 public:
  // Feeding, for the window and the driver.

  static void PointerDown(Vec2 point);
  static void PointerMove(Vec2 point);
  static void PointerUp(Vec2 point);
  /// A press and a release.
  static void Tap(Vec2 point);
  /// Positive y turns the wheel away from the player.
  static void Wheel(Vec2 point, Vec2 notches);
  static void PressKey(Key key);
  static void Type(std::string text);
  /// A letter key went down or up; `letter` is lower case.
  static void HoldLetter(char letter, bool isDown);
  /// Everything that was fed has taken effect.
  static bool IsIdle();

  // Polling; the same throughout a frame.

  static TouchPhase Touch();
  static Vec2 PointerPosition();
  static Vec3 PointerWorldPosition();
  /// The key went down in this frame, and no input field took it.
  static bool WasPressed(Key key);
  /// The same for a character.
  static bool WasTyped(char character);
  /// The letter's key is down, as for a key held while another is pressed.
  static bool IsHeld(char letter);

  /// The topmost node that catches input at `point`, or none; its `tag` tells what it is.
  static Ref<Node> TopmostHit(Vec2 point);
  static bool IsOverInterface(Vec2 point) { return static_cast<bool>(TopmostHit(point)); }
  static bool IsPointerOverInterface() { return IsOverInterface(PointerPosition()); }
  /// The topmost node that caught the last press where it began, tested once as it began; none when the press landed
  /// on no interface.
  static Ref<Node> PressHit();
};

/// Text shared with other programs. Without a window it is kept in memory.
class Clipboard {
 public:
  static std::string Get();
  static void Set(const std::string& text);
  static void Connect(std::function<std::string()> get, std::function<void(const std::string&)> set);
};

}  // namespace tovik
