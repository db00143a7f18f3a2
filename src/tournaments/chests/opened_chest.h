#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/core/json.h"
#include "framework/constants/code_types.h"
#include "player/props/prop_info.h"
#include "tournaments/chests/chest_kind.h"

namespace tovik {

/// One opening of a chest, without its looks: what was rolled, its grant, and what that does to the feature that the
/// chest belongs to.
class OpenedChest {
 public:
  OpenedChest() = default;
  /// Rolls the rewards, and records the opening.
  explicit OpenedChest(KvConst::PROP_FROM from);

  const ChestKind& Kind() const { return kind; }
  /// As rolled, whatever they are multiplied by.
  const std::vector<PropInfo>& Props() const { return props; }
  /// Prop id to rolled count; of two rewards of one prop the later counts.
  std::map<int, int> Reward() const;
  /// Each reward as rolled, as the treasure hunt tells the server.
  Json HuntList() const;
  /// The name in analytics.
  std::string_view Name() const;
  void LogButton(std::string_view button) const;

  /// Gives each reward `multiple` times, and resets or advances the chest's source. Nothing waits for the server.
  void Grant(int multiple) const;

 private:
  // These three return whether the gains are to be recorded.
  bool ResetSource() const;
  bool ResetTreasureHunt() const;
  bool ResetTeamChest() const;

  void ResetStarChest() const;
  void AdvanceLevelChest() const;
  void MarkMonthChest() const;
  ChestKind kind;
  std::vector<PropInfo> props;
};

/// Grants a list of rewards, and has the hall's counters fetch the coins and the lives from their usual places.
void GrantRewards(const std::vector<PropInfo>& rewards, KvConst::PROP_FROM from);
/// Has the hall's counters fetch the coins and the lives among the rewards just granted.
void AnnounceGains(const std::vector<PropInfo>& rewards);

}  // namespace tovik
