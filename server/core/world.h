#pragma once

#include <filesystem>
#include <vector>

#include "server/core/player.h"

namespace tovik::server {

/// All that the server remembers: its players, and what they share. One JSON file.
class World {
 public:
  /// With an empty path nothing is saved. A damaged file is moved aside. `samples` is the content of players.json.
  World(std::filesystem::path file, const Json& samples);

  /// A false handle if there is no such player.
  Player Find(int userId) const;
  /// Makes the player on first use.
  Player Ensure(int userId);
  /// Real and sample players.
  std::vector<Player> Players() const;
  /// Up to `count` sample players: always the same ones for one `occasion`, others for another.
  std::vector<Player> Samples(std::string_view occasion, int count) const;

  /// An object that one feature has to itself, made on first use.
  Json Shared(std::string_view feature) const { return state.Ensure("shared", feature); }
  /// 1, 2, 3 and so on for each name.
  int NextSerial(std::string_view name);

  /// Writes the file if anything has changed.
  void Save();

 private:
  std::filesystem::path file;
  Json state = Json::Object();
  std::string savedText;
};

}  // namespace tovik::server
