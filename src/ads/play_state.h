#pragma once

#include <optional>
#include <string>

namespace tovik {

/// What advertising and analytics know of the player and the running game. Every question may be asked at any time:
/// the first events are recorded before any model exists, and an optional is empty while its model does not.
class PlayState {
 public:
  static std::optional<int> CurrentLevel();
  static int UserId();
  static int Coins();
  static int MaxLives();

  static bool IsGaming();
  static bool IsInSideLevel();
  static int SideLevelIndex();
  static bool IsInMasterMatch();
  static int MasterStage();
  static std::string LevelName();
  static std::string LevelVersion();

  static std::optional<std::string> StrategySerial();
  static std::optional<std::string> AdSerial();
  static std::optional<bool> ShopType();
};

}  // namespace tovik
