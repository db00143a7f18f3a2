/*
 * Counts lives from the clock, without a running timer: the user document holds the number of
 * lives, the start of the current period and the end of unlimited lives. `ReCalculate` turns the
 * time since that start into lives, and the other methods keep the start in step when they spend
 * or fill. `SetTime` only changes the document and `SetHeart` saves it, so times must be set
 * first.
 */
#include "player/lives/heart_helper.h"

#include "ads/analytics/bi_client_log.h"
#include "framework/constants/codes.h"
#include "framework/constants/notices/player.h"
#include "framework/framework.h"
#include "player/document/user_info_model.h"

namespace tovik {
namespace {

using GlobalFunc::CurrentTimeMillis;
using KvConst::HeartData::MaxHeart;

constexpr char kPeriodStart[] = "lastRecoveryTime";
constexpr char kInfiniteEnd[] = "infiniteStrengthEndTime";

/// Kept within what a clock can show, so that sums with a damaged value cannot overflow.
int64_t GetTime(std::string_view key) {
  // 2^53 is also the limit up to which a double holds every whole number, and `SetTime` stores
  // times as doubles.
  constexpr int64_t kLatest = int64_t{1} << 53;
  return std::clamp<int64_t>(UserInfoModel::Instance().GetLong("server", key), 0, kLatest);
}

void SetTime(std::string_view key, int64_t time) {
  UserInfoModel::Instance().Server().Set(key, static_cast<double>(time));
}

void SetHeart(int64_t count) {
  UserInfoModel::Instance().Server().Set("heart", static_cast<int>(std::max<int64_t>(count, 0)));
  UserInfoModel::Instance().Save();
}

void Fill() {
  SetTime(kPeriodStart, CurrentTimeMillis());
  SetHeart(MaxHeart);
}

}  // namespace

int HeartHelper::GetHeart() { return UserInfoModel::Instance().GetInt("server", "heart"); }

int64_t HeartHelper::RecoveryHeartTime() {
  constexpr double kHour = 3'600'000;
  const int64_t period = std::llround(GetModelData(ModelName::kLayerConfig).GetDouble("SelfRecoveryHeart") * kHour);
  // A period of zero or less gives way to the built-in one, which also keeps `ReCalculate` from
  // dividing by zero.
  recoveryHeartTime = period > 0 ? period : static_cast<int64_t>(KvConst::HeartData::RecoveryHeartTime);
  return recoveryHeartTime;
}

int64_t HeartHelper::InfiniteMillisLeft() { return std::max<int64_t>(GetTime(kInfiniteEnd) - CurrentTimeMillis(), 0); }

int64_t HeartHelper::GetNextRecoverTimeStamp() {
  if (IsInfiniteStrength()) return GetTime(kInfiniteEnd);
  return GetHeart() >= MaxHeart ? -1 : GetTime(kPeriodStart) + RecoveryHeartTime();
}

int64_t HeartHelper::GetNextRecoverTime() {
  // Credits whole periods first, so that what remains is the rest of the current one.
  ReCalculate();
  if (GetHeart() >= MaxHeart) return -1;
  return RecoveryHeartTime() - (CurrentTimeMillis() - GetTime(kPeriodStart));
}

void HeartHelper::ReCalculate() {
  const int before = GetHeart();
  // Negative after the clock was set back, which takes back the lives that setting it ahead gave.
  const int64_t periods = (CurrentTimeMillis() - GetTime(kPeriodStart)) / RecoveryHeartTime();
  if (before + periods < MaxHeart) {
    // Moves the start by whole periods only, so the part already waited is kept. With 2 of 5
    // lives, a period of 30 minutes and 70 minutes gone, 2 lives are added, the start moves by 60
    // minutes and 10 still count.
    SetTime(kPeriodStart, GetTime(kPeriodStart) + periods * RecoveryHeartTime());
    SetHeart(before + periods);
  } else {
    Fill();
  }
  if (GetHeart() > before) BIClientLog::LIVE_COIN_DETAIL("pro_hearts", "automatic_recovery_lives", GetHeart() - before);
}

bool HeartHelper::ReduceHeart() {
  if (IsInfiniteStrength()) return false;
  // The wait starts with the first life spent from full. An old start would give that life back at
  // the next `ReCalculate`; below full, the running period goes on.
  if (GetHeart() >= MaxHeart) SetTime(kPeriodStart, CurrentTimeMillis());
  SetHeart(GetHeart() - 1);
  return true;
}

bool HeartHelper::AddOneHeart() {
  if (GetHeart() >= MaxHeart) return false;
  SetHeart(GetHeart() + 1);
  return true;
}

void HeartHelper::AddFullHeart() {
  if (GetHeart() == MaxHeart) return;
  Fill();
  SendNotification(NOTICE_CHANGE_HEART);
}

void HeartHelper::AddFullHeart(int64_t timeOfDuration) {
  // Adds to the time still left: 10 minutes left and 30 more end 40 minutes from now. Time that
  // has run out counts as 0.
  SetTime(kInfiniteEnd, CurrentTimeMillis() + InfiniteMillisLeft() + timeOfDuration);
  Fill();
  SendNotification(NOTICE_CHANGE_HEART);
}

}  // namespace tovik
