#pragma once

#include <functional>

#include "engine/core/callback.h"

namespace tovik {

/// The points of a frame at which services do their work.
enum class Phase {
  Input,
  /// Answers of the network and the native layer, posted calls, loaded scenes.
  Network,
  /// After the components' updates and the timers.
  Update,
  /// After the tweens.
  Animation,
  /// After the components' late updates.
  Late,
  /// After destruction, just before drawing.
  Layout,
};

/// The one deterministic loop. A frame is always 1/60 s; drawing is not part of it and changes nothing in it.
class Loop {
 public:
  static void Step();
  /// Steps through `seconds` of real time.
  static void Run(double seconds);
  /// Steps until `condition` holds, for at most `seconds`. Returns whether it held.
  static bool RunUntil(const std::function<bool()>& condition, double seconds);

  /// Calls `action` in that phase of every frame from now on, after the actions added before it.
  static void EachFrame(Phase phase, Action action);
  /// Calls `action` at the start of the next frame. Unlike a timer, it survives a scene switch.
  static void Post(Owner owner, Action action);

  /// Tell every created component of an active node, and then the listeners below.
  static void Pause();
  static void Resume();
  static void Quit();
  static Event<>& OnPause();
  static Event<>& OnResume();
  static Event<>& OnQuit();

  /// Asks whoever runs the loop to end it; that party then calls `Quit`.
  static void RequestQuit();
  static bool IsQuitRequested();
};

}  // namespace tovik
