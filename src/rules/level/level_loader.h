#pragma once

#include <optional>

#include "rules/level/level.h"

namespace tovik {

/// Holds the one current level of the game, and finds it by number: a downloaded text before the shipped one.
class LevelLoader {
 public:
  /// Makes `level` the one that the player is to play next, and announces it. When no text of it loads, `level` stays
  /// as it was, the reason is recorded and the result is false.
  static bool LoadLevel();
  /// The document of a level: from the level package if it has the level, else as it ships; none when there is no
  /// such level. Throws if a text cannot be deciphered or parsed.
  static Json PreloadLevelData(int levelIndex, bool isSideLevel);
  /// The plain text of a level in the level package; none when the package lacks it. Throws if it cannot be
  /// deciphered.
  static std::optional<std::string> GetServerLevelData(int levelIndex, bool isSideLevel);
  /// The plain text of a level as it ships; none when there is no such level. Throws if it cannot be deciphered.
  static std::optional<std::string> GetJiaMiLevelData(int levelIndex, bool isSideLevel);
  /// The document of a level as it ships; none when there is no such level.
  static Json ShippedLevelData(int levelIndex, bool isSideLevel = false);
  /// The document in a file of a level package; none for an empty file. Throws if it cannot be deciphered.
  static Json ReadDownloaded(std::string_view fileText);
  /// The plain text of a level that is being tried out before it ships; none when there is no such level.
  static std::optional<std::string> GetTestLevelData(int levelIndex, bool isSideLevel = false);
  /// Makes the text in the "data" of a server's reply the player's current main level, unless "code" reports a failure.
  static void OnServerTestLevelData(const Json& reply);
  /// From now on this document is loaded whichever level is wanted; none ends that. For tests and tools.
  static void SetTestLevel(Json document);

  /// Takes the place of the player's main level; for the automatic player.
  static inline std::optional<int> forcedMainLevel;
  /// An empty placeholder until the first load.
  static inline Level level;
};

}  // namespace tovik
