#pragma once

#include <string>
#include <string_view>

#include "framework/constants/code_types.h"
#include "framework/models/model_manager.h"
#include "player/document/user_sync.h"
#include "player/storage/deferred_write.h"

namespace tovik {

struct LastGameData;

/// The player's whole saved state: account fields at the top, a block "game" that stays on the device and a block
/// "server" that is reconciled with the server's copy. Anyone may edit it and then calls `Save`. It always has every
/// key of the configurations "UserInfo" and "UserInfoDefaults". Blocks can be replaced whole, so keep no handle to one.
class UserInfoModel final : public BaseModel {
 public:
  static constexpr std::string_view kName = ModelName::kUserInfo;
  static UserInfoModel& Instance() { return GetModel<UserInfoModel>(); }

  UserInfoModel();
  /// Loads, seeds or completes the document and listens for what changes it.
  void Init();

  /// The frame in which the last deferred write was asked for.
  int frameCount = -1;
  /// Between a binding to another account and the answer about its copy on the server.
  bool isSwitchUser() const { return sync.IsSwitchUser(); }

  Json Game() const { return data["game"]; }
  Json Server() const { return data["server"]; }
  /// The next main level to play.
  int currentLevel() const { return GetInt("server", "currentLevel"); }
  std::string userLayer() const { return GetString("userLayer"); }
  /// The inbox of gifted lives.
  Json LiveList() const { return Server().EnsureArray("lives_list"); }

  /// Writes after this frame's code, and then sends NOTICE_USER_INFO_CHANGE if asked to.
  void Save(bool isNeedViewChange = false);
  /// Returns once the document is on the disk.
  void SaveNow();

  /// Counts one of `KvConst::OtherCountType` and returns the new count.
  int AddOtherCount(std::string_view type);
  void SetUpdateRewardStatus(KvConst::UpdateRewardStatus status);
  /// Confirms the reward for updating the game.
  void UpdateRewardToServer();

  int RedPaperAmountCount() const { return GetInt("server", "red_paper_config", "paper_amount_count"); }
  float RedPaperAmountTotal() const { return GetFloat("server", "red_paper_config", "paper_amount_total"); }
  float RedPaperAmountMax() const { return GetFloat("server", "red_paper_config", "paper_amount_max"); }
  void SetRedPaperAmountCount(int count) { SetRedPaper("paper_amount_count", count); }
  void SetRedPaperAmountTotal(float total) { SetRedPaper("paper_amount_total", total); }
  void SetRedPaperAmountMax(float max) { SetRedPaper("paper_amount_max", max); }

  // Accounts and the server.

  /// Takes the result of a binding.
  void Parse(const Json& bindResult) override { sync.OnBound(bindResult); }
  /// `onStored` runs if the server keeps the block.
  void SyncLocalDataToServer(Callback<> onStored = {}) { sync.Push(std::move(onStored)); }
  /// Calls one of the two, once.
  void LogoutToSyncData(Callback<> succ, Callback<> fail) { sync.Push(std::move(succ), std::move(fail), true); }
  /// Takes the server's copy of the block "server", or pushes the local one.
  void _onSyncServerData(const Json& reply) { sync.OnServerCopy(reply); }
  /// Takes the lives that team mates have sent.
  void GetLivesList(const Json& reply);
  /// Reloads the hall behind the loading screen.
  static void OnLoadBackUserData();
  /// Starts both blocks anew and forgets the linked account's stored copy. It does not save.
  void ResetData();
  /// Goes back to the guest's document after a logout.
  void ReDataToGuest();

  // Plays of a level.

  /// Awards a medal if the level just won was played only once.
  void TryAddGoldMedalCount();
  /// Counts a play of the present level, or starts the count anew. Returns the count.
  int AddPlayTimesPerLevel(bool isAdd);
  void ResetMedalMatchData(std::string_view sn);

  /// The "server" block is another one now; for the models that keep a part of it.
  Event<> onServerBlockReplaced;

 private:
  friend class UserSync;

  void Load();
  /// Completes the document, and saves at once if the completion added a block that must not wait.
  void Adopt(const Json& document, bool savesAdditions = true);
  void AdoptServerBlock(const Json& block);
  /// Returns whether it added a block that must be written at once.
  bool FixDataForOldPlayer();
  void Write(bool waitsForDisk);
  void SetRedPaper(std::string_view key, Json value);

  void _onGameFinish(const LastGameData& result);
  void RecordMainLevel(const LastGameData& result);
  void _onChangeDay();

  UserSync sync{*this};
  DeferredWrite pendingWrite{[this](bool waitsForDisk) { Write(waitsForDisk); }};
  bool announceWrite = false;
};

}  // namespace tovik
