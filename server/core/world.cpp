/*
 * Keeps all state in one JSON tree, which is loaded at the start, completed with the sample
 * players, and written back as a whole. Players are handles into that tree, so an edit through one
 * is part of the next Save without being reported.
 */
#include "server/core/world.h"

#include "engine/core/errors.h"
#include "engine/core/files.h"

namespace tovik::server {
namespace {

constexpr std::string_view kHomeLocation = "Meadowvale";

Json NewRecord(int userId) {
  return Json::Object({{"user_info", Json::Object({{"user_id", userId},
                                                   {"name", fmt::format("Player{:04}", std::abs(userId % 10'000))},
                                                   {"avatar_index", 0},
                                                   {"avatar_frame_index", 0},
                                                   {"location_name", kHomeLocation}})}});
}

}  // namespace

World::World(std::filesystem::path file, const Json& samples) : file(std::move(file)) {
  // The member, not the parameter of the same name, which has been moved from.
  if (const auto text = ReadFile(this->file)) {
    if (const Json saved = Json::TryParse(*text); saved.IsObject()) {
      state = saved;
    } else {
      // Moved away because the next Save would otherwise overwrite it.
      MoveAside(this->file);
    }
  }
  for (const Json& sample : samples.Items()) {
    const int id = sample["user_id"].AsInt();
    // A sample that is already in the saved state keeps its progress; later edits to its entry in
    // the samples do not reach it.
    if (Find(id)) continue;
    const Json record = NewRecord(id).Set("is_sample", true);
    record["user_info"].Merge(sample).Remove("level");
    // The level moves to where Player::Level reads it.
    record.Ensure("save").Set("currentLevel", sample["level"]);
    state.Ensure("players").Set(id, record);
  }
}

Player World::Find(int userId) const { return Player(state.Find("players", userId)); }

Player World::Ensure(int userId) {
  if (!Find(userId)) state.Ensure("players").Set(userId, NewRecord(userId));
  return Find(userId);
}

std::vector<Player> World::Players() const {
  std::vector<Player> players;
  for (const auto& [id, record] : state.Find("players").Members()) players.emplace_back(record);
  return players;
}

std::vector<Player> World::Samples(std::string_view occasion, int count) const {
  // Drawn apart from the occasion's own luck, or only players in poor form would be picked.
  const std::string draw = fmt::format("draw/{}", occasion);
  // Sorted by lot, lowest first: lots of 0.7, 0.2 and 0.4 with a count of 2 pick the second and
  // third players. A larger count keeps these and adds more.
  std::multimap<double, Player> drawn;
  for (const Player& player : Players()) {
    if (player.IsSample()) drawn.emplace(player.Luck(draw), player);
  }
  std::vector<Player> samples;
  for (const auto& [lot, player] : drawn) {
    if (std::ssize(samples) < count) samples.push_back(player);
  }
  return samples;
}

int World::NextSerial(std::string_view name) {
  // Stored with the state, so numbering goes on after a restart when there is a file.
  const int serial = state.GetInt("serials", name) + 1;
  state.Ensure("serials").Set(name, serial);
  return serial;
}

void World::Save() {
  if (file.empty()) return;
  Guarded("Saving the server's state", [&] {
    std::string text = state.Dump();
    if (text == savedText) return;
    WriteFile(file, text);
    // Set after the write, so that a write that throws is tried again at the next Save.
    savedText = std::move(text);
  });
}

}  // namespace tovik::server
