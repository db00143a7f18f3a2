#pragma once

#include "player/props/prop_info.h"
#include "player/storage/stored_model.h"

namespace tovik {

/// The red envelopes: the server's settings, the levels after which one waits, and the withdrawal records. The balance
/// is in the player's document; it is only shown, and the server keeps its own.
class RedPaperConfigModel final : public StoredModel {
 public:
  static constexpr std::string_view kName = ModelName::kRedPaperConfig;
  /// For `FindNextRedPaperLevel`.
  static constexpr int kFromCurrentLevel = -5;
  static RedPaperConfigModel& Instance() { return GetModel<RedPaperConfigModel>(); }

  RedPaperConfigModel();

  bool RedPaperSwitch() const { return GetInt("config", "is_open") == 1; }
  /// The server has ended the activity for this player.
  bool IsEnd() const { return GetBool("requestResult", "is_end"); }
  void SetIsEnd(bool isEnd);
  bool IsRunning() const { return RedPaperSwitch() && !IsEnd(); }

  Json ConfigList() const { return data["config"]; }
  /// Takes the "redenvelope_setting" section of the setup reply.
  void SetConfigList(const Json& section);
  /// Up to `LevelMax` the amounts come from the list "redbag_open_list", and their total stays below `MoneyMax`.
  /// They are read from `ConfigList` as the model starts and whenever the server replaces it, by
  /// `SetLocalRedPaperData`.
  bool NewPlayer() const { return _newPlayer; }
  int LevelMax() const { return _levelMax; }
  float MoneyMax() const { return _moneyMax; }
  /// The balance that can be withdrawn.
  float AmountMax() const { return _amountMax; }
  /// Reads the four limits above from `ConfigList`.
  void SetLocalRedPaperData();

  /// The balance; -1 before the first envelope.
  float AmountTotal() const;
  void SetAmountTotal(float amount);
  /// Envelopes opened so far.
  int LocalMoneyTime() const;
  void SetLocalMoneyTime(int count);
  /// The amount of the envelope opened last; not stored.
  float AmountThisTime() const { return _amountThisTime; }
  void SetAmountThisTime(float amount) { _amountThisTime = amount; }
  /// The target that the server named last.
  float AmountTarget() const;
  /// Does not save.
  void SetAmountTarget(float amount);
  Json WithdrawRecordList() const { return GetValue("requestResult", "withdrawRecordList"); }

  Json LevelConfig() const { return data["levelConfig"]; }
  /// Refuses what is not a table of objects for the levels from 1 on.
  bool SetLevelConfig(const Json& table);
  /// Whether an envelope waits for a player who has just reached `level`.
  bool CheckLevelHallCanShowRedPaper(int level) const;
  /// The wins until the next envelope, that of `startLevel` being the first; -1 in the master match, and several
  /// thousand when none is to come.
  int FindNextRedPaperLevel(int startLevel = kFromCurrentLevel) const;
  /// Starts the counters of a level and reports them.
  void SetLevelTimes(int level);

  void RequestRedpaperStatus();
  void RequestRecordData();

  /// Envelopes won as items and not yet opened, each named by the source that granted it, oldest first.
  static Json PropRedbagFrom();
  /// Takes the oldest of them away.
  static void PropReduceRedbag();

 private:
  Json Setting(std::string_view key, int fallback) const;
  bool HasEnvelope(int level) const { return GetInt("levelConfig", level, "levelHallRedPaper") == 1; }
  void OnBindUserFinish(bool isNewAccount);
  /// Keeps one entry for each envelope item granted, whatever granted it and whether or not it is seen to fly in.
  void OnPropsChange(const PropChanges& changes);
  void ResetTimes(std::initializer_list<const char*> counters);

  /// Negative until an envelope is being opened.
  float _amountThisTime = -1;
  /// Negative until it is known; the first read of the server's target then keeps it.
  mutable float _amountTarget;
  bool _newPlayer = false;
  int _levelMax = 100;
  float _moneyMax = 18, _amountMax = 20;
};

}  // namespace tovik
