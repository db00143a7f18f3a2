#pragma once

namespace tovik {

/// The order of the level's passes at the end of each frame, for `Component::LateOrder`.
struct LevelLateOrder {
  static constexpr int kFlights = 10, kFalls = 20, kGroups = 30, kSounds = 40;
};

}  // namespace tovik
