/*
 * Keeps the reminders as one JSON object, keyed by id, in a file of the data folder. Scheduling
 * and cancelling both read that file afresh, change the object and write it back whole, so nothing
 * is held in memory between calls.
 */
#include "platform/reminders.h"

#include "engine/core/clock.h"
#include "engine/core/errors.h"
#include "engine/core/files.h"
#include "engine/storage/data_folder.h"

namespace tovik {
namespace {

constexpr std::string_view kFile = "native/reminders.json";
// Checked after the new entry is in: with 65 entries, the one under the first key is removed.
constexpr int kMaxReminders = 64;
constexpr size_t kMaxTextBytes = 500;

void Write(const Json& schedule) {
  Guarded("reminders", [&] { WriteFile(DataFolder::Resolve(kFile), schedule.Dump(2), Durability::Cached); });
}

}  // namespace

void Reminders::Schedule(int id, int64_t delayMs, std::string_view title, std::string_view message,
                         const Style& style) {
  const Json schedule = Scheduled();
  const Json color = Json::Array();
  for (const int channel : style.color) color.Add(channel);
  // The due time is absolute, so it stays right across restarts: a delay of 60000 at wall time
  // 1000000 is stored as 1060000.
  schedule.Set(id, Json::Object({{"due", Clock::WallMs() + delayMs},
                                 {"title", title.substr(0, kMaxTextBytes)},
                                 {"message", message.substr(0, kMaxTextBytes)},
                                 {"style", Json::Object({{"color", color},
                                                         {"sound", style.sound},
                                                         {"vibrate", style.vibrate},
                                                         {"lights", style.lights},
                                                         {"bigIcon", style.bigIcon},
                                                         {"soundName", style.soundName},
                                                         {"channel", style.channel},
                                                         {"actions", Json::Array()}})}}));
  while (schedule.Size() > kMaxReminders) schedule.Remove(schedule.Keys().front());
  Write(schedule);
}

void Reminders::Cancel(int id) {
  // The file is written again only if the id was there.
  if (const Json schedule = Scheduled(); schedule.Remove(id)) Write(schedule);
}

Json Reminders::Scheduled() {
  // A missing, unreadable or non-object file counts as an empty schedule.
  const Json schedule = Json::TryParse(DataFolder::Read(kFile).value_or(""));
  return schedule.IsObject() ? schedule : Json::Object();
}

}  // namespace tovik
