/*
 * Keeps the game's times in one shared state that `Tick` advances by a fixed step. Real time and
 * the wall clock are each a source plus an offset: the source counts frames, or reads the system
 * after `FollowSystem`, and setting or skipping time changes only the offset. Game time is summed
 * frame by frame in both modes.
 */
#include "engine/core/clock.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <ctime>

namespace tovik {
namespace {

constexpr int64_t kSimulatedStartMs = 1'894'104'000'000;  // 2030-01-08 12:00 UTC

struct State {
  int frame = 0;
  double time = 0;
  float delta = 0;
  float scale = 1;
  double realOffset = 0;
  int64_t wallOffsetMs = kSimulatedStartMs;
  int zoneOffset = 0;
  bool followsSystem = false;
} state;

double RealSource() {
  if (!state.followsSystem) return state.frame * Clock::kStep;
  return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

int64_t WallSource() {
  // Multiplying before dividing keeps rounding from adding up: frame 1 gives 16 ms, frame 3 gives
  // 50.
  if (!state.followsSystem) return int64_t{state.frame} * 1000 / 60;
  const auto now = std::chrono::system_clock::now().time_since_epoch();
  return std::chrono::duration_cast<std::chrono::milliseconds>(now).count();
}

}  // namespace

int Clock::Frame() { return state.frame; }
double Clock::Time() { return state.time; }
float Clock::Delta() { return state.delta; }
double Clock::RealTime() { return RealSource() + state.realOffset; }
float Clock::TimeScale() { return state.scale; }
void Clock::SetTimeScale(float scale) { state.scale = std::clamp(scale, 0.f, kMaxTimeScale); }
int64_t Clock::WallMs() { return WallSource() + state.wallOffsetMs; }
void Clock::SetWallMs(int64_t milliseconds) { state.wallOffsetMs = milliseconds - WallSource(); }
int Clock::ZoneOffsetSeconds() { return state.zoneOffset; }
void Clock::SetZoneOffsetSeconds(int seconds) { state.zoneOffset = seconds; }

void Clock::Skip(double seconds) {
  // A negative skip moves the wall clock back but not real time.
  state.realOffset += std::max(seconds, 0.0);
  state.wallOffsetMs += std::llround(seconds * 1000);
}

void Clock::FollowSystem() {
  // Read before the source changes, so that real time runs on without a jump.
  const double realTime = RealTime();
  state.followsSystem = true;
  state.realOffset = realTime - RealSource();
  state.wallOffsetMs = 0;

  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  state.zoneOffset = static_cast<int>(local.tm_gmtoff);
}

void Clock::Tick() {
  ++state.frame;
  state.delta = static_cast<float>(kStep * state.scale);
  // At scale 0 game time stands still while the frame count, and simulated real time with it, goes
  // on.
  state.time += kStep * state.scale;
}

}  // namespace tovik
