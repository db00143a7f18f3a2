#pragma once

#include <array>
#include <string_view>

#include "framework/constants/prop_codes.h"

namespace tovik {

/// One of the four props that are used during a level.
struct LevelProp {
  enum Index { Hammer, Glove, Anvil, Dice, Count };

  /// The player owns one, or has a timed one.
  bool IsHeld() const;
  /// Takes a timed one before an owned one. False when there is neither.
  bool Take() const;

  /// Of the owned stock and of the timed one.
  int id, freeId;
  /// As the hall names it.
  std::string_view name;
  /// Begins the keys of its levels in the A/B settings, and ends the name of its picture.
  std::string_view key;
  /// The word of its name, and the middle of the words that explain it.
  std::string_view nameWord, wordStem;
};

/// By `LevelProp::Index`, which is the order on the bar.
inline constexpr std::array<LevelProp, LevelProp::Count> kLevelProps{{
    {KvConst::PROP_ID::HAMMER, KvConst::PROP_ID::HAMMER_FREE, "Hammer", "hammer", "Hammer", "Hammer"},
    {KvConst::PROP_ID::GLOVE, KvConst::PROP_ID::GLOVE_FREE, "Glove", "glove", "Shovel", "Glove"},
    {KvConst::PROP_ID::ANVIL, KvConst::PROP_ID::ANVIL_FREE, "Anvil", "anvil", "Weight", "Anvil"},
    {KvConst::PROP_ID::SHUFFLE, KvConst::PROP_ID::SHUFFLE_FREE, "Shuffle", "shuffle", "Shuffle", "Dice"},
}};

}  // namespace tovik
