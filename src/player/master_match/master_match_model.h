#pragma once

#include <vector>

#include "player/storage/stored_model.h"

namespace tovik {

struct LastGameData;

enum class MasterMatchStatus { lowLevel = -1, none, noJoin, joinned, finished };

/// The player's state in the tournament that follows the last main level. Won stages wait in "levelDatas" until the
/// server has acknowledged them.
class MasterMatchModel final : public StoredModel {
 public:
  static constexpr std::string_view kName = ModelName::kMasterMatch;
  static constexpr int kLastMainLevel = 1200;
  static MasterMatchModel& Instance() { return GetModel<MasterMatchModel>(); }

  MasterMatchModel();
  /// Loads the stored document, or starts one, and listens for what changes it.
  void Init();
  /// Takes up the status and the stage of the document.
  void InitData();
  /// Writes at once.
  void Save();

  /// Takes the "master" entry of the event list, or none.
  void Parse(const Json& entry) override;
  void ResetData();
  /// The player has accepted the entry prompt.
  void SetEnter();
  /// Takes up a "status" that was edited in the document.
  void ChangeStatus() { status = static_cast<MasterMatchStatus>(GetInt("status")); }

  /// Stages are being played in place of main levels.
  bool GetIsMasterModel() const { return GetBool("isEnter") || status > MasterMatchStatus::noJoin; }
  MasterMatchStatus GetStatus() const { return status; }
  int GetStage() const { return currentStage(); }
  int currentStage() const { return std::max(GetInt("stage"), 1); }
  /// The stage or main level that the player sees.
  int GetShowLevel() const;
  /// The level to load for it.
  int GetStageLevelIndex() const;
  /// Sends every won stage that the server has not yet acknowledged.
  void SubLevelData();
  void OnMatserCheckVersion(const Json& res);

  /// The last event list or reset changed what the player is to play.
  bool isLevelModelChanged = false;

 private:
  /// Returns whether what the player is to play has changed.
  bool Merge(const Json& entry);
  void OnGameFinish(const LastGameData& result);
  void OnSubmitLevelSuccess(const Json& reply);
  void OnUserChange();

  MasterMatchStatus status = MasterMatchStatus::none;
  std::vector<int> stageLevels;
};

}  // namespace tovik
