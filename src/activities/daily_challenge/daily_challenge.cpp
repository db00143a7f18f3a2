/*
 * Gives the daily challenge its task data, its running event, the picture and words for each
 * collect type, and its local calendar. Nothing is kept here: data is fetched from the models on
 * every call, and day limits are worked out from the start of the local day.
 */
#include "activities/daily_challenge/daily_challenge.h"

#include "activities/local_day.h"
#include "framework/constants/activity_codes.h"
#include "framework/constants/kv_const.h"
#include "framework/framework.h"
#include "player/activity_info/activity_info_model.h"
#include "player/document/user_info_model.h"
#include "player/words/word.h"
#include "rules/resources/resource_manager.h"

namespace tovik::DailyChallenge {
namespace {

/// 1970-01-01 was a Thursday.
constexpr int kWeekdayOfFirstDay = 4, kDaysOfWeek = 7;
constexpr std::string_view kIconFolder = "skin1/images/ui/activity/";

}  // namespace

// The entry is created if missing, so callers can read and set fields without checking for it.
Json Data() { return UserInfoModel::Instance().Server().Ensure("dailyCollectData"); }

Json Activity() { return ActivityInfoModel::Instance().GetData(KvConst::ActivityKey::dailyCollect); }

std::string IconOf(int collectType) {
  // Looked up with `find`, so an unknown type gives an empty name and adds nothing to the table.
  const auto icon = KvConst::DailyCollectResName.find(collectType);
  return icon == KvConst::DailyCollectResName.end() ? "" : icon->second;
}

Sprite IconSpriteOf(int collectType) {
  return ResourceManager::Load_Sprite(fmt::format("{}{}", kIconFolder, IconOf(collectType)));
}

std::string WordName(int collectType) {
  namespace Type = KvConst::DailyCollectType;
  // Each half is translated by itself, so pairs need no entries of their own in the word list.
  const auto both = [](std::string_view first, std::string_view second) {
    return Word::GetWord(first) + "&" + Word::GetWord(second);
  };
  switch (collectType) {
    case Type::rocket:
      return Word::GetWord("Rocket");
    case Type::bomb:
      return Word::GetWord("Bomb");
    case Type::disco:
      return Word::GetWord("Disco");
    case Type::moveCount:
      return Word::GetWord("Move");
    case Type::rocketBomb:
      return both("Rocket", "Bomb");
    case Type::bombBomb:
      return both("Bomb", "Bomb");
    case Type::discoDisco:
      return both("Disco", "Disco");
    default:
      return "";
  }
}

int64_t NextMidnight() { return StartOfLocalDay() + kDayMillis; }

int LocalWeekday() {
  // Local midnight is an instant in UTC: at two hours ahead it falls at 22:00 the day before.
  // Adding the offset brings the division to the local date.
  const int64_t days = (StartOfLocalDay() + Clock::ZoneOffsetSeconds() / 3600 * 3'600'000) / kDayMillis;
  // Taking 1 off before the remainder and adding it after makes Sunday 7 instead of 0. Day 0 gives
  // 3 % 7 + 1 = 4, Thursday; day 3 gives 7, and day 4 gives 1.
  return static_cast<int>((days + kWeekdayOfFirstDay - 1) % kDaysOfWeek) + 1;
}

}  // namespace tovik::DailyChallenge
