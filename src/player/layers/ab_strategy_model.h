#pragma once

#include <string>

#include "player/storage/stored_model.h"

namespace tovik {

/// The settings of the player's A/B group: a skin folder for each kind of resource, and a few tuning values.
class ABStrategyModel final : public StoredModel {
 public:
  static constexpr std::string_view kName = ModelName::kABStrategy;
  static ABStrategyModel& Instance() { return GetModel<ABStrategyModel>(); }

  ABStrategyModel();

  /// Takes the stored settings, or else seeds them from the shipped ones.
  void Init();
  /// Gives settings stored by an older game what it lacks, and saves them if it added anything.
  void FixDataForOldPlayer();
  /// Only saves.
  void Parse(const Json&) override { Save(); }
  Json GetData(const auto&... path) const { return GetValue(path...); }
  /// The default folder when the key has none.
  std::string GetSkinStr(std::string_view key) const;
  /// A value of "item_level", such as "hammer_start", or the fallback when the group sets none.
  int ItemLevel(std::string_view key, int fallback) const;

  /// Drops one setting; the caller saves.
  void RemoveData(std::string_view key) const { data.Remove(key); }
  /// Copies every entry of `source` into `target`, replacing those of the same name; the caller saves.
  static void ChangeObjectValue(const Json& source, const Json& target) { target.Merge(source.Clone()); }
  /// Forgets every setting, and saves that.
  void Clear();
};

}  // namespace tovik
