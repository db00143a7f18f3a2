#pragma once

#include <chrono>
#include <string>

#include "engine/core/math.h"

struct SDL_Window;
union SDL_Event;

namespace tovik {

/// The window on the desktop: it feeds `Input`, steps the loop at the pace of the machine's clock, and draws. While it
/// is minimised the game is paused. There is one in a process, and it stays until the process ends.
class DesktopWindow {
 public:
  /// Without a size it is as tall as suits the display. Throws, with a line fit to show, when there is no display.
  explicit DesktopWindow(const std::string& title, Vec2 size = {});

  /// Handles events, steps the frames that are due, draws, and sleeps until the next is. Returns false once the window
  /// has been closed, the process has been told to end, or the game has asked to quit.
  bool Advance();

  /// A message box that waits for the player, for what the terminal would otherwise be alone to tell: nothing shows
  /// where there is no display.
  static void ShowError(const std::string& title, const std::string& text);

 private:
  using Time = std::chrono::steady_clock;

  void Handle(const SDL_Event& event);
  void HandleWindow(const SDL_Event& event);
  void SetPaused(bool value);
  void FitScreen();
  Vec2 ScreenPoint(int x, int y) const;

  SDL_Window* window = nullptr;
  /// Pixels for each unit in which the desktop reports the mouse.
  float density = 1;
  Time::time_point nextFrame;
  bool paused = false;
};

}  // namespace tovik
