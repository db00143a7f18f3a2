/*
 * Counts the player's actions toward the stages of daily tasks, in a JSON document that lies
 * inside the player's server block. `Init` takes that document or the default config, `SetData`
 * brings the progress table in line with the task ladders, and `currentTaskList` holds the table's
 * entries for sorting. Actions enter through `AddTaskCount`; a claimed stage comes back through
 * `SetCurrentTask`. The accessors index stages and gifts by position, which is why `IsWellFormed`
 * checks the stored block and any server change first.
 */
#include "player/tasks/hall_task_model.h"

#include "ads/analytics/bi_client_log.h"
#include "framework/constants/activity_codes.h"
#include "framework/constants/notices/device.h"
#include "framework/constants/notices/tournaments.h"
#include "framework/framework.h"
#include "player/document/user_info_model.h"
#include "player/popup_queue/top_tip_window_task_helper.h"
#include "player/storage/stored_model.h"
#include "rules/resources/resource_manager.h"

namespace tovik {
namespace {

// Logged with the kind, its count and its target, both when an action counts and when a new day
// resets a running kind.
constexpr int kProgressEvent = 202491124;
constexpr int kReachedEvent = 202491125;

bool IsList(const Json& value, int size) { return value.IsArray() && value.Size() == size; }

bool IsWellFormed(const Json& tasks) {
  constexpr int kGifts = HallTaskModel::kGifts;
  for (const char* table : {"task", "task_active", "current_task", "collect_count"}) {
    if (!tasks.Find(table).IsObject()) return false;
  }
  for (const auto& [type, targets] : tasks["task"].Members()) {
    const bool hasStages = targets.IsArray() && targets.Size() > 0;
    // Targets and points are read with the same stage index, so a kind with three targets needs
    // three points as well.
    if (!hasStages || !IsList(tasks.Find("task_active", type), targets.Size())) return false;
  }
  // Ascending order makes the last entry the largest, which `ActiveMax` relies on. The size test
  // has to precede `front()`, which is undefined on an empty vector.
  const std::vector<int> actives = tasks.GetInts("actives");
  return IsList(tasks.Find("actives"), kGifts) && actives.front() > 0 && std::ranges::is_sorted(actives) &&
         IsList(tasks.Find("gift_state"), kGifts) && tasks.Find("reward").IsArray() && tasks["reward"].Size() <= kGifts;
}

}  // namespace

TOVIK_MODEL(HallTaskModel);

// The callback reads `data` when the write runs, so a delayed write stores the latest state and
// not that of the request.
HallTaskModel::HallTaskModel()
    : BaseModel(kName), pendingWrite([this](bool waitsForDisk) { SaveStored(kName, data, waitsForDisk); }) {
  Init();
  // A replaced server block leaves `data` on the old one, so the whole set-up runs again.
  UserInfoModel::Instance().onServerBlockReplaced.Add(kNoOwner, [this] { Init(); });
  Listen(NOTICE_TODAY_TIME_CHANGE, &HallTaskModel::OnTodayTimeChange);
}

void HallTaskModel::Init() {
  const Json block = UserInfoModel::Instance().Server();
  if (!IsWellFormed(block.Find(kName))) block.Set(kName, ResourceManager::LoadConfig("Configs/HallTaskConfig"));
  data = block[kName];
  SetData();
  SortTaskList();
}

void HallTaskModel::SetData() {
  // This is a handle on the table inside `data`, so the edits below land in the document. Its size
  // is read before the loops, which change it.
  const Json current = CurrentTask();
  // A first table starts every kind from nothing; a kind that the server adds later starts at its first stage.
  const Json firstEntry =
      current.Size() == 0 ? Json::Object({{"count", 0}, {"progress", 0}}) : Json::Object({{"progress", 0}});
  for (const std::string& type : current.Keys()) {
    if (!data["task"].Has(type)) current.Remove(type);
  }
  for (const auto& [type, targets] : data["task"].Members()) {
    // Entries that exist keep their progress. Their `max_time` is still renewed, as the server may
    // have changed the number of stages.
    if (!current.Find(type).IsObject()) current.Set(type, Json::Object({{"type", type}}).Merge(firstEntry));
    current[type].Set("max_time", targets.Size());
  }
  today = GetInt("today");
  // Refills the list in table order, which drops any sorting; a caller that needs the sorted order
  // calls `SortTaskList` afterwards.
  FillTaskList();
  SendNotification(NOTICE_TASK_CHANGE);
}

void HallTaskModel::FillTaskList() {
  currentTaskList.clear();
  for (const Json::Member& entry : CurrentTask().Members()) currentTaskList.push_back(entry.value);
}

int HallTaskModel::AddTaskCount(std::string_view type, int count) {
  HallTaskModel* model = FindModel<HallTaskModel>();
  return model ? model->Count(type, count) : 0;
}

int HallTaskModel::Count(std::string_view type, int count) {
  // With a start level of 1, a player at level 1 counts nothing and one at level 2 does. Once the
  // page has been open, the level no longer matters.
  if (UserInfoModel::Instance().currentLevel() <= StartLevel() && !isOpen()) return 0;
  if (!data["task"].Has(type)) return 0;
  if (!data["collect_count"].Has(type)) data["collect_count"].Set(type, 0);
  if (GetTaskIsFinish(type)) return kFinished;
  // A reached stage takes no more until it is claimed, but the action that reaches it counts in
  // full: with a target of 5 and a count of 3, adding 4 gives 7, and a later 1 still returns 7.
  if (count > 0 && CheckIsSuccess(type)) return GetTaskCount(type);

  const int total = GetTaskCount(type) + count;
  const int target = GetTaskMaxCount(type);
  data["collect_count"].Set(type, total);
  BIClientLog::BI_COMMON(kProgressEvent, {type, total, target});
  SendNotification(NOTICE_TASK_CHANGE);
  Save();
  if (total >= target) {
    TopTipWindowTaskHelper::AddBanner(KvConst::TopTipWindowType::TaskFinish, type);
    BIClientLog::BI_COMMON(kReachedEvent, {type, GetTaskMaxActive(type)});
  }
  return total;
}

// A finished kind has stage -1, which is no index, so it reads its last stage: index 2 of three.
int HallTaskModel::StageValue(std::string_view table, std::string_view type) const {
  const Json stages = GetValue(table, type);
  return stages.GetInt(GetTaskIsFinish(type) ? stages.Size() - 1 : Stage(type));
}

bool HallTaskModel::CheckIsSuccess(std::string_view type) const {
  return CurrentTask().Has(type) && !GetTaskIsFinish(type) && GetTaskCount(type) >= GetTaskMaxCount(type);
}

bool HallTaskModel::HasClaimableTask() const {
  return std::ranges::any_of(CurrentTask().Keys(), [this](const std::string& type) { return CheckIsSuccess(type); });
}

std::string HallTaskModel::GetTaskMaxActive(std::string_view type) const {
  const Json points = GetValue("task_active", type);
  // A finished kind still shows its last points when its ladder is gone from `task`; an unfinished
  // one without a ladder gives "0".
  if (!points || (!GetTaskIsFinish(type) && !data["task"].Has(type))) return "0";
  const Json stage = points.Find(GetTaskIsFinish(type) ? points.Size() - 1 : Stage(type));
  return stage ? stage.GetString() : "0";
}

void HallTaskModel::SetCurrentTask(const Json& tasks) {
  // Passing back the table already held skips the refill, so the list keeps its sorted order.
  if (!tasks.IsSame(CurrentTask())) {
    data.Set("current_task", tasks);
    FillTaskList();
  }
  Save();
}

void HallTaskModel::SortTaskList() {
  // As a key, so that two finished kinds, or two reached ones, keep their order.
  std::ranges::stable_sort(currentTaskList, {}, [this](const Json& entry) {
    const std::string type = entry.GetString("type");
    // False sorts before true: reached gives (false, false), in progress (false, true) and
    // finished (true, true).
    return std::pair(GetTaskIsFinish(type), !CheckIsSuccess(type));
  });
}

void HallTaskModel::SetOpen(bool open) {
  data.Set("isOpen", open);
  Save();
}

void HallTaskModel::SetCurrentActive(int points) {
  // With gifts at 20, 50 and 100 points, 120 is stored as 100.
  data.Set("current_active", std::min(points, ActiveMax()));
  Save();
}

void HallTaskModel::SetGiftState(int index, Gift state) {
  // Stored as the text of the enum's number, "2" for `Claimed`, so reordering `Gift` would change
  // the meaning of saved documents.
  data["gift_state"].Set(index, std::to_string(static_cast<int>(state)));
  Save();
}

void HallTaskModel::OnTodayTimeChange() {
  const int day = GlobalFunc::CurrentLocalDays();
  if (std::exchange(today, day) == day) return;
  SetCurrentActive(0);
  for (const auto& [type, entry] : CurrentTask().Members()) {
    // Reset before the log below, so that `GetTaskMaxCount` gives the first stage's target even
    // for a kind that was finished.
    entry.Set("progress", 0);
    if (data["task"].Has(type)) {
      BIClientLog::BI_COMMON(kProgressEvent, {type, 0, GetTaskMaxCount(type)});
    } else {
      CurrentTask().Remove(type);
      // The page shows the list: a kind that has gone leaves it too.
      FillTaskList();
    }
  }
  for (const std::string& type : data["collect_count"].Keys()) data["collect_count"].Set(type, 0);
  // Comes after the other resets, because the save in `SetGiftState` is what stores the cleared
  // counts and stages.
  for (int gift = 0; gift < kGifts; ++gift) SetGiftState(gift, Gift::Locked);
  SendNotification(NOTICE_TASK_CHANGE);
}

// The section is tried on a copy, so a refused one leaves `data` untouched: four targets for a
// kind that keeps three points are turned down. Keys that the document lacks are ignored.
void HallTaskModel::SetServerData(const Json& section) {
  const Json merged = data.Clone();
  for (const auto& [key, value] : section.Members()) {
    if (merged.Has(key)) merged.Set(key, value.Clone());
  }
  if (!IsWellFormed(merged)) return;
  data.Merge(merged);
  SetData();
  Save();
}

// Requests two writes: the tasks under their own name, and the player's document that contains
// them.
void HallTaskModel::Save() {
  data.Set("temp", 0);
  pendingWrite.Request();
  UserInfoModel::Instance().Save();
}

}  // namespace tovik
