#pragma once

#include <cstdint>

namespace tovik {

/// Every kind of time the game knows. Until `FollowSystem` is called all of it is simulated and moves only with the
/// frames, which is what makes a run without a window repeatable.
class Clock {
 public:
  static constexpr double kStep = 1.0 / 60;
  static constexpr float kMaxTimeScale = 50;

  static int Frame();
  /// Scaled game time in seconds; the same throughout a frame.
  static double Time();
  /// The game time that this frame covers.
  static float Delta();
  /// Seconds since the start, whatever the time scale.
  static double RealTime();
  static float RealDelta() { return kStep; }

  static float TimeScale();
  /// Takes effect with the next frame.
  static void SetTimeScale(float scale);

  /// Milliseconds since 1970 in UTC.
  static int64_t WallMs();
  static void SetWallMs(int64_t milliseconds);
  /// How far local time is ahead of UTC.
  static int ZoneOffsetSeconds();
  static void SetZoneOffsetSeconds(int seconds);

  /// Lets real time and the wall clock pass without any frames, as while the game is minimised.
  static void Skip(double seconds);
  /// From now on real time, the wall clock and the zone are the machine's.
  static void FollowSystem();
  /// Begins the next frame. For the loop.
  static void Tick();
};

}  // namespace tovik
