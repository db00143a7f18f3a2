#pragma once

#include <string_view>

#include "player/storage/stored_model.h"

namespace tovik {

struct LastGameData;

/// The running events, by `KvConst::ActivityKey`. What the client adds to an entry lasts as long as the entry's "sn".
/// It also counts finished levels for the treasure hunt, the daily challenge and the crown streak.
class ActivityInfoModel final : public StoredModel {
 public:
  static constexpr std::string_view kName = ModelName::kActivityInfo;
  static ActivityInfoModel& Instance() { return GetModel<ActivityInfoModel>(); }

  ActivityInfoModel();

  /// Takes the stored events, and listens for finished levels and a change of account.
  void Init();

  /// None when the event is not running.
  Json GetData(std::string_view activityKey) const { return GetValue(activityKey); }
  /// Does not save.
  void RemoveData(std::string_view activityKey) { data.Remove(activityKey); }
  /// Writes at once, and sends NOTICE_ACTIVITY_INFO_CHANGE if asked to.
  void Save(bool isNeedViewChange = false);
  void Clear();

  static void ReqNewEvent();
  /// Merges the server's list.
  void Parse(const Json& eventList) override;
  /// Tells the server that the player has opened the event, naming it by its member `snKey`, and marks it as seen.
  void CompareServerDataSn(std::string_view type, std::string_view snKey);

 private:
  void MergeEntry(const std::string& type, const Json& entry);
  /// Lets the daily reward be drawn if its round is not the one the player has claimed last.
  void CheckDaily(std::string_view type) const;
  void OnGameFinish(const LastGameData& result);
};

}  // namespace tovik
