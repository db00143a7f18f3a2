/*
 * Reads and changes the player's stock, kept in the server section of UserInfoModel: plain counts
 * under "items", timed boosters under "freeItem" as batches keyed by expiry time. ChangePropCount
 * goes through ChangePropCountNoNotice to Apply, which picks the store by the kind of prop; the
 * model is then saved, the change logged and added to propChangeList. A single pending timer leads
 * to Announce, which sends the collected changes in one notice. CheckAndChangePropCount tests the
 * balance before taking the same path.
 */
#include "player/props/prop_helper.h"

#include <fmt/ranges.h>

#include "ads/analytics/bi_client_log.h"
#include "framework/constants/activity_codes.h"
#include "framework/constants/codes.h"
#include "framework/constants/kv_const.h"
#include "framework/constants/notices/props.h"
#include "framework/constants/prop_codes.h"
#include "framework/constants/reward_codes.h"
#include "framework/constants/skin_codes.h"
#include "framework/framework.h"
#include "player/document/user_info_model.h"
#include "player/lives/heart_helper.h"
#include "player/personal_info/personal_info_model.h"
#include "player/tasks/hall_task_model.h"

namespace tovik {
namespace {

using namespace KvConst::PROP_ID;

constexpr int kTimedBoosterLostEvent = 202491112;
/// What analytics is told the stock of unlimited lives is.
constexpr int kReportedLives = 5;

/// By `PROP_FROM`; a gifted life names its source.
const std::initializer_list<std::string_view> kSourceNames = {"NULL",
                                                              "STAR_CHEST",
                                                              "LEVEL_CHEST",
                                                              "DAILY_REWARD",
                                                              "PERSONAL_MATCH",
                                                              "TEAM_MATCH",
                                                              "QUIZ",
                                                              "help",
                                                              "GM",
                                                              "MASTER_MATCH",
                                                              "DAILY_COLLECT",
                                                              "TREARSURE_HUNT",
                                                              "TEAM_CHEST",
                                                              "Month_chest1",
                                                              "Month_chest2",
                                                              "Month_chest3",
                                                              "returning_gift_1",
                                                              "returning_gift_2",
                                                              "returning_gift_3",
                                                              "CUSTOMER_SERVICE",
                                                              "LUCKYSPIN",
                                                              "UPDATE_REWARD",
                                                              "AD_DAILY_REWARD"};

UserInfoModel& User() { return UserInfoModel::Instance(); }

/// Expiry time to count.
Json BatchesOf(int propId) { return User().Server().Ensure("freeItem", propId); }

void CountPropUse() { HallTaskModel::AddTaskCount(KvConst::HallTaskType::UseProps, 1); }

// Adds one list entry per life, so a count of 3 adds three, and zero or less adds none.
int AddGiftedLives(int count, KvConst::PROP_FROM from) {
  const std::string_view source = PropHelper::SourceName(from);
  for (int i = 0; i < count; ++i) User().LiveList().Add(Json::Object({{"type", source}, {"from_user_info", source}}));
  return User().LiveList().Size();
}

// A grant of 2 for 3600 seconds is stored under the current time plus 3600000 ms. Grants with the
// same expiry share a batch and their counts add up; others stay apart, so that each runs out on
// its own.
void AddFreeItem(int propId, int seconds, int count) {
  const int64_t expiry = GlobalFunc::CurrentTimeMillis() + int64_t{seconds} * 1000;
  const Json batches = BatchesOf(propId);
  batches.Set(expiry, batches.GetInt(expiry) + count);
}

/// Spends one of the batch that runs out first.
void UseFreeItem(int propId) {
  const Json batches = BatchesOf(propId);
  if (batches.Size() == 0) return;
  // This call also removes the batches that have run out, so the one it names is still running. If
  // none is left it returns 0, which is no key here, and nothing is spent.
  const int64_t expiry = PropHelper::GetRecentFreeItemEndTime(propId);
  if (!batches.Has(expiry)) {
    Errors::Record(fmt::format("UseFreeItem: no timed booster {} left to spend (end {})", propId, expiry));
    return;
  }
  batches.Set(expiry, batches.GetInt(expiry) - 1);
  BIClientLog::LIVE_COIN_DETAIL("cons_prop", fmt::format("prop_{}", propId), 1);
  // A batch left at 0 would still be the earliest, and the next use would take from it instead of
  // from a later batch with boosters in it.
  if (batches.GetInt(expiry) <= 0) batches.Remove(expiry);
}

int ChangeStock(int propId, int count) {
  // Added in 64 bits and then clamped: 2000000000 plus 500000000 is stored as 2147483647 instead
  // of overflowing.
  const int64_t sum = int64_t{PropHelper::GetPropCount(propId)} + count;
  const int stock = static_cast<int>(std::clamp<int64_t>(sum, INT32_MIN, INT32_MAX));
  User().Server()["items"].Set(propId, stock);

  // Only a change of exactly -1 counts as a use. A larger deduction changes the stock without
  // touching the use counter or the daily task.
  if (propId >= HAMMER && propId <= SHUFFLE && count == -1) {
    const int uses = User().AddOtherCount(KvConst::OtherCountType::GameProp);
    CountPropUse();
    BIClientLog::SendOperatingLog(KvConst::BIOperatingRoot::USE_ITEM_ROOT + std::to_string(uses));
  } else if (propId == COIN && count < 0) {
    HallTaskModel::AddTaskCount(KvConst::HallTaskType::UseCoins, -count);
  } else if ((propId == ROCKET || propId == BOMB || propId == DISCO) && count == -1) {
    CountPropUse();
  }
  return stock;
}

/// Returns the stock to report.
int Apply(const PropInfo& change) {
  // For unlimited lives the count is a duration in seconds: 1800 adds 1800000 ms. The returned
  // number is only for the log and is not stored.
  if (change.propId == HEART_TIME) {
    HeartHelper::AddFullHeart(int64_t{change.count} * 1000);
    return kReportedLives;
  }
  if (change.propId == HEART) return AddGiftedLives(change.count, change.from);
  if (change.propId == PROP_PROFILE_PHOTO || change.propId == PROP_PHOTO_FRAME) {
    PersonalInfoModel::Instance().Unlock(change.imgId, change.propId == PROP_PHOTO_FRAME);
    return 0;
  }
  if (!PropHelper::IsTimedBooster(change.propId)) return ChangeStock(change.propId, change.count);

  if (change.count > 0) {
    AddFreeItem(change.propId, change.seconds, change.count);
  } else if (change.count < 0) {
    UseFreeItem(change.propId);
    CountPropUse();
  }
  return 0;
}

}  // namespace

PropChanges PropHelper::propChangeList;
Timer PropHelper::timer;

// The timer is cleared and the list emptied before the notice goes out, so a listener that changes
// a prop starts a new list and a new timer.
void PropHelper::Announce() {
  timer = {};
  User().Save();
  SendNotification(NOTICE_PROPS_CHANGE, std::exchange(propChangeList, {}));
}

// Relies on the timed ids being consecutive. Any id in this range is stored in batches with an
// expiry instead of as a plain count.
bool PropHelper::IsTimedBooster(int propId) { return propId >= HAMMER_FREE && propId <= DISCO_FREE; }

KvConst::PROP_FROM PropHelper::SourceNamed(const Json& name) {
  const int index = GlobalFunc::GetEnumIndex(name, kSourceNames, true);
  return static_cast<KvConst::PROP_FROM>(index > 0 && index < std::ssize(kSourceNames) ? index : 0);
}

// The value is the index, so the table must keep the order of PROP_FROM and hold a name for every
// value passed in.
std::string_view PropHelper::SourceName(KvConst::PROP_FROM from) {
  return std::span(kSourceNames)[static_cast<size_t>(from)];
}

Ref<Node> PropHelper::CreatePicture(int propId, Ref<Node> parent) {
  // Ids come from the server too, and not every id has a picture.
  const auto resource = KvConst::PROP_RES.find(propId);
  if (resource == KvConst::PROP_RES.end()) return {};
  const bool hasOwnSkin = propId == ROCKET || propId == BOMB;
  return Instantiate(
      GetSkinLocation(hasOwnSkin ? KvConst::ABStrategyType::BombBootsterResource : "") + resource->second, parent);
}

// Batches of 2 and 3 give 5. Nothing is dropped here; a caller that must not count expired
// boosters calls GetRecentFreeItemEndTime first, as CheckAndChangePropCount does.
int PropHelper::GetPropCount(int propId) {
  if (!IsTimedBooster(propId)) return User().GetInt("server", "items", propId);
  int count = 0;
  for (const Json::Member& batch : BatchesOf(propId).Members()) count += batch.value.GetInt();
  return count;
}

std::map<int, int> PropHelper::GetUserAllProps(bool isIncludeZero) {
  std::map<int, int> counts;
  for (const int propId : {HAMMER, GLOVE, ANVIL, SHUFFLE, ROCKET, BOMB, DISCO}) {
    const int count = GetPropCount(propId);
    if (count != 0 || isIncludeZero) counts[propId] = count;
  }
  return counts;
}

int64_t PropHelper::GetRecentFreeItemEndTime(int propId) {
  if (!IsTimedBooster(propId)) return 0;
  const Json batches = BatchesOf(propId);
  int64_t earliest = 0;
  for (const auto& [key, count] : batches.Members()) {
    const int64_t expiry = ToInteger(key).value_or(0);
    if (expiry > GlobalFunc::CurrentTimeMillis()) {
      // An earliest of 0 means none found yet, so the first running batch is taken, and a later
      // one replaces it only if it ends sooner.
      if (earliest == 0 || expiry < earliest) earliest = expiry;
      continue;
    }
    batches.Remove(key);
    BIClientLog::LIVE_COIN_DETAIL("cons_prop", fmt::format("prop_lost_{}", propId), count.GetInt());
    BIClientLog::BI_COMMON(kTimedBoosterLostEvent, {propId, GetPropCount(propId)});
  }
  return earliest;
}

// The numbers are joined by spaces without names, so the position alone tells what each one is. A
// value inserted in the middle would shift the meaning of those after it.
std::string PropHelper::GetAllPropCountForBI() {
  std::vector<int64_t> values = {GetPropCount(COIN), HeartHelper::GetHeart(), User().LiveList().Size()};
  for (int propId = HAMMER; propId <= SHUFFLE; ++propId) values.push_back(GetPropCount(propId));
  values.push_back(HeartHelper::InfiniteMillisLeft());
  for (int propId = HAMMER_FREE; propId <= DISCO_FREE; ++propId) values.push_back(GetPropCount(propId));
  for (const int propId : {ROCKET, BOMB, DISCO}) values.push_back(GetPropCount(propId));
  return fmt::format("{}", fmt::join(values, " "));
}

std::string PropHelper::GetPropName(int propId) {
  const auto name = KvConst::PROP_NAME.find(propId);
  return name != KvConst::PROP_NAME.end() ? name->second : "";
}

// Apply runs first because the log needs the resulting stock. The change is saved at once but does
// not enter propChangeList, so it causes no notice.
void PropHelper::ChangePropCountNoNotice(int propId, int count, KvConst::PROP_FROM from, int seconds, int imgId) {
  const int stock = Apply({propId, count, from, seconds, imgId});
  User().Save();
  BIClientLog::GAME_PROERTY_CHANGE(propId, count, stock, from);
}

void PropHelper::ChangePropCount(int propId, int count, KvConst::PROP_FROM from, int seconds, int imgId) {
  ChangePropCountNoNotice(propId, count, from, seconds, imgId);
  // Listeners get the id, count and source, not the duration or the picture. Changes of one prop
  // stay separate: +5 and -1 arrive as two entries, not as +4.
  propChangeList[propId].push_back({propId, count, from});
  // Not cancelled by a scene switch, which would leave the changes that follow unannounced.
  if (!timer.IsPending()) timer = Timer::Register({.onComplete = Announce, .canCancelByAll = false});
}

void PropHelper::ChangePropCount(const PropInfo& change) {
  ChangePropCount(change.propId, change.count, change.from, change.seconds, change.imgId);
}

bool PropHelper::CheckAndChangePropCount(int propId, int count, KvConst::PROP_FROM from, int seconds, int imgId) {
  if (IsTimedBooster(propId)) {
    // Called for its side effect: expired batches are removed before the balance is read, so they
    // cannot pay for anything.
    GetRecentFreeItemEndTime(propId);
  } else if (!User().Server()["items"].Has(propId)) {
    User().Server()["items"].Set(propId, 0);
  }
  // With a stock of 30, a change of -30 passes and leaves 0, while -31 is refused and nothing is
  // taken, logged or announced.
  if (int64_t{GetPropCount(propId)} + count < 0) return false;
  ChangePropCount(propId, count, from, seconds, imgId);
  return true;
}

void PropHelper::LogGain(const PropInfo& reward, std::string_view source, std::string_view propPrefix) {
  if (reward.propId == COIN || reward.propId == HEART) {
    BIClientLog::LIVE_COIN_DETAIL(reward.propId == COIN ? "pro_coins" : "pro_hearts", source, reward.count);
  } else if (reward.propId != HEART_TIME) {
    // With the source "quiz" and id 7 the record says "quiz_7"; a given prefix "box" makes it
    // "box7", with no underscore added.
    const std::string prefix = propPrefix.empty() ? fmt::format("{}_", source) : std::string(propPrefix);
    BIClientLog::LIVE_COIN_DETAIL("pro_prop", fmt::format("{}{}", prefix, reward.propId), reward.count);
  }
}

// Rewards are granted in order, each saved on its own. They still share a notice, since the timer
// started by the first is pending when the others follow.
void PropHelper::GainAll(const std::vector<PropInfo>& rewards, std::string_view source, std::string_view propPrefix) {
  for (const PropInfo& reward : rewards) {
    LogGain(reward, source, propPrefix);
    ChangePropCount(reward);
  }
}

}  // namespace tovik
