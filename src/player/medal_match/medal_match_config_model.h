#pragma once

#include <array>
#include <optional>
#include <vector>

#include "player/props/prop_info.h"
#include "player/storage/stored_model.h"

namespace tovik {

/// The settings of the weekly league. The server's replace them only if they have all three gifts and all four scores.
class MedalMatchConfigModel final : public StoredModel {
 public:
  static constexpr std::string_view kName = ModelName::kMedalMatchConfig;
  static constexpr int kGifts = 3;
  /// A win earns the medal of its attempt; later attempts earn the last.
  static constexpr int kMedals = 4;
  static MedalMatchConfigModel& Instance() { return GetModel<MedalMatchConfigModel>(); }

  MedalMatchConfigModel();

  /// The player takes part in a running match.
  bool CheckIsInMatch() const;

  /// The prizes of a gift, 0 to 2; none for any other.
  std::vector<PropInfo> GetReward(int gift) const;
  /// The gold medals that each gift needs.
  Json GiftConfig() const { return GetValue("gift"); }
  /// The points of each medal.
  Json ScoreConfig() const { return GetValue("score"); }
  /// Seconds of unlimited lives for entering a match.
  int HeartTime() const { return GetInt("heartTime"); }

  /// The hall has shown the match's button locked.
  bool HasShowLockBtn() const { return GetBool("hasShowLockBtn"); }
  void SetHasShowLockBtn(bool value);

 private:
  /// Builds the gifts' prizes from the document, unless it names fewer than three gifts.
  void SetReward() const;
  void OnConfigBack(const Json& config);

  /// The prizes of the three gifts, once built.
  mutable std::optional<std::array<std::vector<PropInfo>, kGifts>> reward;
};

}  // namespace tovik
