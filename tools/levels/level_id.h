#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace tovik::levels {

inline constexpr int kMainLevels = 1200, kSideLevels = 30;

struct LevelId {
  /// "12", or "b3" for a side level.
  static LevelId Parse(std::string_view text);
  /// The main levels, then the side levels.
  static std::vector<LevelId> All();

  std::string Text() const;
  /// The main level of the player who meets it; items are known and boosters allowed accordingly.
  int PlayerLevel() const;
  /// How often the built-in player should win it: a saw-tooth, after a gentle start.
  float TargetWinRate() const;
  /// Written by hand, so that only its moves and stars are the tools' to change.
  bool IsHandMade() const;
  uint64_t Seed() const { return number + (isSide ? 100'000 : 0); }

  bool isSide = false;
  int number = 0;

  auto operator<=>(const LevelId&) const = default;
};

}  // namespace tovik::levels
