#pragma once

#include <string>
#include <string_view>

#include "engine/core/json.h"

namespace tovik::server {

/// A handle to what the server keeps of one player, real or sample. Edits through it are saved.
class Player {
 public:
  Player() = default;
  explicit Player(Json record) : record(std::move(record)) {}

  explicit operator bool() const { return record.IsObject(); }
  int Id() const { return Info().GetInt("user_id"); }
  bool IsSample() const { return record.GetBool("is_sample"); }

  /// The "user_info" of replies: user_id, name, avatar_index, avatar_frame_index, location_name.
  Json Info() const { return record["user_info"]; }
  /// The last copy of the "server" block of the player's save; empty before the first.
  Json Save() const { return record.Ensure("save"); }
  void SetSave(const Json& save) const { record.Set("save", save); }
  /// The next level to play, as far as the server knows.
  int Level() const;
  /// An object that one feature has to itself, made on first use.
  Json Data(std::string_view feature) const { return record.Ensure("data", feature); }
  /// Takes over a copy of what every feature but the login keeps of another player, as an account that a guest links
  /// carries on the guest's game.
  void TakeOverData(const Player& other) const;

  /// A number in [0, 1) that is fixed for this player and this text: a sample player's form in one round of a match.
  double Luck(std::string_view occasion) const;

 private:
  Json record;
};

}  // namespace tovik::server
