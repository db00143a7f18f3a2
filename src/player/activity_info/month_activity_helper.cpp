/*
 * Works out the day of the activity from its end time alone, and counts the won days from an array
 * with one entry per day.
 */
#include "player/activity_info/month_activity_helper.h"

#include "framework/constants/level_state.h"
#include "framework/helpers/global_func.h"
#include "player/document/user_info_model.h"

namespace tovik {
namespace {

constexpr std::string_view kRecord = "monthActivity";

/// None when the player has no record of the activity.
Json Record() { return UserInfoModel::Instance().Server().Find(kRecord); }

}  // namespace

void MonthActivityHelper::SetInSideLevel(bool isSide, int index) {
  KvConst::isInSideLevel = isSide;
  KvConst::sideLevelIndex = index;
}

int MonthActivityHelper::GetTodayIndex() {
  constexpr int64_t kDayMillis = 86'400'000;
  const int64_t end = Record().GetLong("endTime");
  const int64_t now = GlobalFunc::CurrentTimeMillis();
  // Tested first, because an end of 0 would otherwise pass for an activity that is over and give
  // 31.
  if (end == 0) return 0;
  if (end < now) return kDays + 1;
  // Whole days left are taken from 30: with 29.5 days left it is day 1, with half a day left day
  // 30. More than 30 days left would go below 0 and is held there.
  return static_cast<int>(std::max<int64_t>(kDays - (end - now) / kDayMillis, 0));
}

int MonthActivityHelper::GetKeyCount() {
  const std::vector<int> won = Record().GetInts("hasWinArray");
  // Day 31 reaches past the array, so the end is held to its size.
  const auto today = won.begin() + std::min<ptrdiff_t>(GetTodayIndex(), std::ssize(won));
  return static_cast<int>(std::count(won.begin(), today, 1));
}

void MonthActivityHelper::ResetActivityStatue() {
  UserInfoModel::Instance()
      .Server()
      .Ensure(kRecord)
      .Set("today", 0)
      .Set("endTime", 0)
      .Set("hasWinArray", Json::ArrayOf(std::array<int, kDays>{}))
      .Set("chestBtnStatus", Json::ArrayOf(std::array<int, kChests>{}));
  UserInfoModel::Instance().Save();
}

}  // namespace tovik
