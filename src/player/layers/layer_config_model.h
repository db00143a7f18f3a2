#pragma once

#include <array>
#include <optional>
#include <string>

#include "engine/render/sprite.h"
#include "player/storage/stored_model.h"

namespace tovik {

/// The rules that the server has set for the player's layer: lives, unlock levels, chest goals and the like. It starts
/// as the configuration "LayerConfig", always has that document's keys, and is refreshed on every return to the hall.
class LayerConfigModel final : public StoredModel {
 public:
  /// An offer of another game; it lasts for this run only.
  struct NewPackage {
    bool isOpen = false;
    std::string word;
    /// Empty unless it is a web address.
    std::string url;
    int maxCount = 0;
    Sprite sprite;
  };

  static constexpr std::string_view kName = ModelName::kLayerConfig;
  static LayerConfigModel& Instance() { return GetModel<LayerConfigModel>(); }

  /// The levels at which the level-start window never opens by itself.
  static constexpr std::array<int, 18> StartPopShowLevel = {9,  12, 13, 17, 20, 21, 22, 23, 26,
                                                            27, 28, 30, 31, 35, 38, 42, 52, 60};

  LayerConfigModel();

  /// Takes the stored rules, or else the defaults; then listens for the server's.
  void Init();
  /// Gives rules stored by an older game what they lack.
  void FixDataForOldUser();
  /// Whether the change concerns a view makes no difference.
  void Save(bool isNeedViewChange = false) const;
  /// Only saves.
  void Parse(const Json&) override { Save(); }
  /// Asks for every group of rules; on each return to the hall.
  void LayerConfig() const;
  /// Asks for one of `KvConst::ProfileRuleKeys`.
  static void RequestProfileRule(std::string_view group);
  void SetLayerSN(std::string_view layerKey, std::string_view layerSN);
  /// The layer whose rules of that group were last applied; empty before any.
  std::string GetLayerSN(std::string_view layerKey) const { return GetString("sn", layerKey); }

  int StarChestGoal() const { return GetInt("local_chest_config", "starchest_goal"); }
  int LevelChestGoal() const { return GetInt("local_chest_config", "levelchest_goal"); }
  bool ShopType() const { return GetBool("is_open_shop"); }
  /// Does not save.
  void SetShopType(bool isOpen);

  const NewPackage& GetNewPackage() const { return newPackage; }
  bool NewPackageIsOpen() const { return newPackage.isOpen; }
  const std::string& NewPackageWord() const { return newPackage.word; }
  const std::string& NewPackageUrl() const { return newPackage.url; }
  int NewPackageMaxCount() const { return newPackage.maxCount; }
  const Sprite& NewPackageSprite() const { return newPackage.sprite; }
  bool CheckCanShowNewPackage() const;

  /// Takes {"daily_ad_reward", "adConfig"}, and starts a new day's counts if one has begun.
  void SetDailyAdRewardConfig(const Json& jsonData);
  /// Whether a rewarded advertisement may be offered at one of `KvConst::LayerAdPos`.
  bool CheckCanShowIncentiveAd(std::string_view adPos) const;
  /// The place's advertisements are switched on.
  bool CheckCanShowAdBySwitch(std::string_view adPos) const;
  /// The place has plays left today.
  bool CheckCanShowAdByPlayTimes(std::string_view adPos) const;

  /// The hall has made its first check of the daily advertising reward in this run.
  bool IsLogin = false;

 private:
  void GetServeConfig(const Json& reply);
  /// Returns the key under which the layer's serial is to be recorded, if any; the chest goals record it themselves.
  const char* ApplyRule(const Json& rule, std::string_view group, std::string_view layerSN);
  void ApplyMaxLife() const;
  void ApplyChestGoals(const Json& rule, std::string_view layerSN);
  void HandelNewPackageData(const Json& packData);

  bool _rateIsGetRequest = false;
  NewPackage newPackage;
};

}  // namespace tovik
