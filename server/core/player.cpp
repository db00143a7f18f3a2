/*
 * Reads and edits one player's record through a shared handle.
 */
#include "server/core/player.h"

#include <random>

namespace tovik::server {

int Player::Level() const { return std::max(1, Save().GetInt("currentLevel")); }

void Player::TakeOverData(const Player& other) const {
  for (const Json::Member& member : other.record.Ensure("data").Members()) {
    // Cloned, or both accounts would go on editing the same objects.
    if (member.key != "login") record.Ensure("data").Set(member.key, member.value.Clone());
  }
}

double Player::Luck(std::string_view occasion) const {
  const std::string text = fmt::format("{}/{}", Id(), occasion);
  std::array<uint32_t, 1> mixed;
  std::seed_seq(text.begin(), text.end()).generate(mixed.begin(), mixed.end());
  // Divides by 2^32: 2147483648 gives 0.5, and the largest value stays just below 1.
  return std::ldexp(mixed[0], -32);
}

}  // namespace tovik::server
