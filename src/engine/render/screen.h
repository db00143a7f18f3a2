#pragma once

#include "engine/core/callback.h"
#include "engine/core/math.h"

namespace tovik {

/// The part of the window that shows the game. A *screen point* is in design units from its lower left corner, y up.
/// The view is always portrait and never smaller than the design size: a narrow one is taller, a broad one wider.
class Screen {
 public:
  static constexpr Vec2 kDesignSize{720, 1280};
  static constexpr float kMinAspect = 9.f / 21, kMaxAspect = 3.f / 4;

  static Vec2 Size();
  static float Width() { return Size().x; }
  static float Height() { return Size().y; }
  static float Aspect() { return Width() / Height(); }

  /// Fits the view into a window of this many pixels, with bars where the shapes differ.
  static void SetWindowSize(Vec2 pixels);
  static Vec2 WindowSize();
  /// Where the view lies in the window, in whole pixels.
  static Rect Viewport();
  /// The screen point of a window pixel counted from the top left.
  static Vec2 FromWindow(Vec2 pixel);

  /// After `Size` has changed and the canvases have followed.
  static Event<>& OnResize();

  /// While set, the display neither sleeps nor starts its screen saver as the game runs.
  static void SetSleepTimeoutNever(bool never) { neverSleeps = never; }
  static bool IsSleepTimeoutNever() { return neverSleeps; }

 private:
  static inline bool neverSleeps = false;
};

}  // namespace tovik
