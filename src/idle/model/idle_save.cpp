/*
 * Turns an IdleSave into a JSON object and back. Both directions go through one list of fields, so
 * a member added there is read and written under the same key. The date is written but dropped on
 * reading; whether a document dates from an earlier day is asked of the document itself.
 */
#include "idle/model/idle_save.h"

#include "engine/core/standard.h"
#include "engine/text/regex.h"
#include "framework/helpers/global_func.h"

namespace tovik {
namespace {

/// The members of the stored object, in their order. Those from "RemoteOpen" on came later than the others and go to
/// `visitLater`.
void ForEachField(auto& save, auto& date, auto visit, auto visitLater) {
  visit("Level", save.Level);
  visit("InBuildingLevel", save.InBuildingLevel);
  visit("Coin", save.Coin);
  visit("Diamond", save.Diamond);
  visit("LvSpeed", save.LvSpeed);
  visit("LvWorker", save.LvWorker);
  visit("LvBenifit", save.LvBenifit);
  visit("PartsUsed", save.PartsUsed);
  visit("LevelUpChestLevel", save.LevelUpChestLevel);
  visit("FinishedLevel", save.FinishedLevel);
  visit("UnlockedLevels", save.UnlockedLevels);
  visit("BuffInfo", save.BuffInfo);
  visit("GuideStep", save.GuideStep);
  visit("SaveDate", date);
  visit("OfflineAdTimes", save.OfflineAdTimes);
  visit("LevelUpChestAdTimes", save.LevelUpChestAdTimes);
  visit("PassLevelAdTimes", save.PassLevelAdTimes);
  visit("LevelUpChestOpenTimes", save.LevelUpChestOpenTimes);
  visitLater("RemoteOpen", save.RemoteOpen);
  visitLater("ExchangeDiamondTimes", save.ExchangeDiamondTimes);
  visitLater("ExchangeCoinTimes", save.ExchangeCoinTimes);
  visitLater("SpeedBuffTimes", save.SpeedBuffTimes);
  visitLater("SpeedBuffShowTimes", save.SpeedBuffShowTimes);
  visitLater("SpeedBuffClickTimes", save.SpeedBuffClickTimes);
  visitLater("SpeedBuffViewShowTimes", save.SpeedBuffViewShowTimes);
}

void Read(const Json& value, int& field) { field = std::max(value.GetInt(), 0); }
void Read(const Json& value, int64_t& field) { field = value.GetLong(); }
void Read(const Json& value, bool& field) { field = value.GetBool(); }
void Read(const Json& value, std::string& field) { field = value.GetString(); }
// The order in the document does not matter, as the numbers are sorted here.
void Read(const Json& value, std::vector<int>& field) { std::ranges::sort(field = value.GetInts()); }

Json Written(const auto& field) { return field; }
Json Written(const std::vector<int>& field) { return Json::ArrayOf(field); }

/// In a form whose texts sort as the dates do.
std::string Today() {
  // The time of day is always zero, so two saves of one local day carry the same text, and the
  // padding makes month 9 sort before month 10.
  const LocalDateTime now = GlobalFunc::GetNewLocalDataTime();
  return fmt::format("{:04}-{:02}-{:02} 00:00:00", now.year, now.month, now.day);
}

}  // namespace

IdleSave IdleSave::FromJson(const Json& document, const IdleSave& kept) {
  IdleSave save = kept;
  std::string date;
  const auto read = [&](const char* key, auto& field) { Read(document.Find(key), field); };
  // A missing early key is still read and overwrites what kept had; a missing later key is
  // skipped, so the value from kept stays.
  ForEachField(save, date, read, [&](const char* key, auto& field) {
    if (document.Find(key)) read(key, field);
  });
  // Buildings and upgrade tables count from 1. InBuildingLevel is left out, since its 0 tells that
  // the document named none.
  for (int* level : {&save.Level, &save.LvSpeed, &save.LvWorker, &save.LvBenifit}) *level = std::max(*level, 1);
  return save;
}

Json IdleSave::ToJson() const {
  const Json document = Json::Object();
  const std::string date = Today();
  const auto write = [&](const char* key, const auto& field) { document.Set(key, Written(field)); };
  ForEachField(*this, date, write, write);
  return document;
}

bool IdleSave::IsFromEarlierDay(const Json& document) {
  static const Regex kDate(R"(^\d{4}-\d\d-\d\d \d\d:\d\d:\d\d$)");
  const std::string date = document.GetString("SaveDate");
  // The shape is checked first because comparing texts orders dates only in that form. A date
  // later than today does not count as an earlier day.
  return !kDate.IsMatch(date) || date < Today();
}

}  // namespace tovik
