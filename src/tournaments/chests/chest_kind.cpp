/*
 * Looks a reward source up in a fixed table of how its chest is shown and reported. Rows that
 * leave out the title get "Chest_title_month" from the struct.
 */
#include "tournaments/chests/chest_kind.h"

#include <algorithm>

#include "framework/constants/reward_codes.h"

namespace tovik {

ChestKind ChestKind::Of(KvConst::PROP_FROM from) {
  using enum KvConst::PROP_FROM;
  static constexpr ChestKind kKinds[] = {
      {STAR_CHEST, Style::Flying, "star_chest", "Chest_title_star"},
      {LEVEL_CHEST, Style::Flying, "level_chest", "Chest_title_level"},
      {TREARSURE_HUNT, Style::Box, "treasure_hunt", "Chest_title_hunt"},
      {TEAM_CHEST, Style::CardsOnly, "team_chest", "Chest_title_team"},
      {Month_chest1, Style::Box, "side_chest"},
      {Month_chest2, Style::Box, "side_chest"},
      {Month_chest3, Style::Box, "side_chest"},
  };
  const ChestKind* kind = std::ranges::find(kKinds, from, &ChestKind::from);
  // An unlisted source still keeps its `from`, with an empty `biKey`.
  return kind != std::end(kKinds) ? *kind : ChestKind{.from = from};
}

}  // namespace tovik
