/*
 * Finds a match's entry in the activity list and decides which popup it still owes the player.
 * ShowAutoWindow serves the popup queue, and TakeAutoWindow keeps the shown marks inside the entry
 * itself.
 */
#include "tournaments/matches/match_entry.h"

#include "framework/framework.h"
#include "player/activity_info/activity_info_model.h"
#include "player/hall_facade/hall_facade.h"

namespace tovik::MatchEntry {

Json Get(std::string_view activityKey) { return ActivityInfoModel::Instance().GetData(activityKey); }

std::string_view TakeAutoWindow(const Json& entry, std::string_view startWindow, std::string_view rankWindow) {
  const struct {
    int status;
    const char* mark;
    std::string_view window;
  } popups[] = {
      {kOpen, "joinShow", startWindow}, {kRunning, "rankShow", rankWindow}, {kPrizeWaits, "endShow", rankWindow}};
  std::string_view shown;
  // Status 2 without "rankShow" sets that mark and gives the rank window; the next call with
  // status 2 gives none. kNothingWaits has no row, so it never opens anything.
  for (const auto& [status, mark, window] : popups) {
    if (entry.GetInt("status") != status || entry.GetBool(mark)) continue;
    entry.Set(mark, true);
    shown = window;
    break;
  }
  // The marks last as long as the entry's "sn", across restarts; nobody needs to hear of them.
  ActivityInfoModel::Instance().Save(false);
  return shown;
}

void ShowAutoWindow(const Json& entry, std::string_view startWindow, std::string_view rankWindow) {
  const std::string_view window = entry ? TakeAutoWindow(entry, startWindow, rankWindow) : "";
  // An empty name is tested first, so PopupWindow is not called for it.
  if (window.empty() || !PopupWindow(window)) HallFacade::DoNextTask(true);
}

}  // namespace tovik::MatchEntry
