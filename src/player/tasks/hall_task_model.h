#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "framework/models/model_manager.h"
#include "player/props/prop_info.h"
#include "player/storage/deferred_write.h"

namespace tovik {

/// The daily tasks. Each kind (`KvConst::HallTaskType`) has a ladder of stages; claiming a reached stage adds its
/// points to a bar with three gifts. The document is the block "hall_task" of the player's, and is always well formed.
class HallTaskModel final : public BaseModel {
 public:
  enum class Gift { Locked, Reached, Claimed };

  static constexpr std::string_view kName = ModelName::kHallTask;
  static constexpr int kGifts = 3;
  /// The stage of a kind whose stages have all been claimed.
  static constexpr int kFinished = -1;
  static HallTaskModel& Instance() { return GetModel<HallTaskModel>(); }

  HallTaskModel();

  /// Counts an action, unless the stage is reached already. Returns the count, 0 for what is not counted at all, or
  /// `kFinished`.
  static int AddTaskCount(std::string_view type, int count);

  int GetTaskCount(std::string_view type) const { return GetInt("collect_count", type); }
  /// By kind: the count toward the present stage.
  Json CollectCount() const { return data["collect_count"]; }
  /// The target and the points of the present stage, or of the last one of a finished kind.
  int GetTaskMaxCount(std::string_view type) const { return StageValue("task", type); }
  /// As text; "0" for a kind without points, or one that is neither running nor finished.
  std::string GetTaskMaxActive(std::string_view type) const;
  /// The stage waits to be claimed.
  bool CheckIsSuccess(std::string_view type) const;
  bool HasClaimableTask() const;
  bool GetTaskIsFinish(std::string_view type) const { return Stage(type) == kFinished; }

  /// By kind: {"type", "count", "progress", "max_time"}.
  Json CurrentTask() const { return data["current_task"]; }
  /// Replaces the whole table, and saves.
  void SetCurrentTask(const Json& tasks);
  /// The entries of `CurrentTask`, in the order of the last `SortTaskList`.
  const std::vector<Json>& CurrentTaskList() const { return currentTaskList; }
  /// Puts reached stages first, then those in progress, then finished kinds; otherwise the order stays.
  void SortTaskList();

  /// Counting starts above this level; 1 when the block does not say.
  int StartLevel() const {
    const Json level = data.Find("start_level");
    return level ? level.GetInt() : 1;
  }
  /// The page has been shown unlocked.
  bool isOpen() const { return GetBool("isOpen"); }
  void SetOpen(bool open);

  /// The points that each gift needs.
  std::vector<int> Actives() const { return data.GetInts("actives"); }
  int ActiveMax() const { return GetInt("actives", kGifts - 1); }
  int CurrentActive() const { return GetInt("current_active"); }
  void SetCurrentActive(int points);
  Gift GiftState(int index) const { return static_cast<Gift>(GetInt("gift_state", index)); }
  void SetGiftState(int index, Gift state);
  std::vector<PropInfo> Reward(int index) const { return PropInfo::ListFromJson(GetValue("reward", index)); }

  /// Starts a new day, at most once for each.
  void OnTodayTimeChange();
  /// Takes the "task_config" section of the setup reply, unless it would leave the document malformed.
  void SetServerData(const Json& section);
  void Save();

 private:
  void Init();
  void SetData();
  void FillTaskList();
  int Count(std::string_view type, int count);
  int Stage(std::string_view type) const { return GetInt("current_task", type, "progress"); }
  int StageValue(std::string_view table, std::string_view type) const;

  int today = 0;
  std::vector<Json> currentTaskList;
  DeferredWrite pendingWrite;
};

}  // namespace tovik
