/*
 * Stores the gifts the server lists and hands them over when the popup queue asks. Init registers
 * the handlers and then requests the list; the reply comes back as a notice to fetchGiftEvent,
 * which passes each entry to StoreGift. The queue's handlers later read the stored blocks and
 * either open a window or release the queue. The player's document links the two halves: a true
 * "reward" in a gift's block means that only its confirmation is outstanding.
 */
#include "hall/home/home_gifts.h"

#include "ads/analytics/bi_client_log.h"
#include "framework/constants/codes.h"
#include "framework/constants/level_state.h"
#include "framework/constants/notices/hall.h"
#include "framework/constants/notices/levels.h"
#include "framework/constants/notices/player.h"
#include "framework/constants/prop_codes.h"
#include "framework/constants/reward_codes.h"
#include "framework/framework.h"
#include "hall/popups/queue_steps.h"
#include "player/chests/chest_helper.h"
#include "player/document/user_info_model.h"
#include "player/hall_facade/hall_facade.h"
#include "player/props/prop_helper.h"
#include "shell/network/protocol_config.h"

namespace tovik {
namespace {

using KvConst::PROP_FROM;
using KvConst::UpdateRewardStatus;

constexpr const char *kReturningGift = HomeGifts::kReturningGift, *kServiceGift = HomeGifts::kServiceGift;
constexpr char kUpdateReward[] = "update_reward_config";

UserInfoModel& User() { return UserInfoModel::Instance(); }
void Release() { HallFacade::DoNextTask(true); }

// A returning or service gift is not overwritten while its confirmation is owed, since
// ConfirmIfOwed still needs the stored id. An upgrade reward is stored only under a new id,
// because storing it resets the status to CanReceive: the same id listed again would make a
// received reward claimable twice. An empty id cannot be compared and is always stored.
void StoreGift(const Json& entry) {
  const std::string type = entry.GetString("type"), id = entry.GetString("id");
  if (type == "returning" && !User().GetBool(kReturningGift, "reward")) {
    User().Data().Ensure(kReturningGift).Set("id", id).Set("sn", entry.GetString("sn"));
  } else if (type == "cs" && !User().GetBool(kServiceGift, "reward")) {
    User().Data().Ensure(kServiceGift).Set("id", id).Set("config", entry.Find("config").Clone());
  } else if (type == "app_upgrade" && (id.empty() || id != User().GetString("server", kUpdateReward, "id"))) {
    User().Server().Set(kUpdateReward, entry.Clone().Set("is_receive", UpdateRewardStatus::CanReceive));
  } else {
    return;
  }
  User().Save();
}

void fetchGiftEvent(const Json& reply) {
  for (const Json& entry : reply.Find("list").Items()) StoreGift(entry);
}

void AutoShowReturnGiftWindow() {
  if (HomeGifts::ConfirmIfOwed(kReturningGift)) return Release();
  const Json gift = User().GetValue(kReturningGift);
  const PROP_FROM source = PropHelper::SourceNamed(gift.Find("sn"));
  // Without a known source or any reward in its chest, the window would have nothing to give.
  if (source == PROP_FROM::None || ChestHelper::GetChestReward(source).empty()) return Release();
  OpenOrRelease("HallRewardWindow", {source, "returning"});
  BIClientLog::HALL_RETURN_GIFT_SHOW(gift.GetString("id"), gift.GetString("sn"));
}

void AutoShowCSGiftWindow() {
  if (HomeGifts::ConfirmIfOwed(kServiceGift) || !User().GetValue(kServiceGift, "config")) return Release();
  OpenOrRelease("HallRewardWindow", {PROP_FROM::CUSTOMER_SERVICE, "cs"});
  BIClientLog::HALL_CS_GIFT_SHOW(User().GetString(kServiceGift, "id"));
}

void AutoShowUpdateRewardWindow() {
  const auto status = static_cast<UpdateRewardStatus>(User().GetInt("server", kUpdateReward, "is_receive"));
  if (status == UpdateRewardStatus::CanReceive) return OpenOrRelease("HallUpdateRewardWindow");
  if (status == UpdateRewardStatus::Received) User().UpdateRewardToServer();
  Release();
}

/// The notice can be queued a second time while the window is open, so the reward may be gone by now.
void AutoShowDailyRewardWindow() { IsDailyRewardDue() ? OpenOrRelease("HallNewDailyRewardWindow") : Release(); }

void AutoShowAdDailyRewardWindow() { OpenOrRelease("DailyAdRewardWindow"); }

// With a count of 5 and a multiple of 3, kWatched grants 15 and kDeclined 5; any other choice
// grants nothing and reports 0. Both switches are cleared in every case.
void GrantSurpriseBox(const Json& box) {
  constexpr int kWatched = 1, kDeclined = 2;
  const int propId = box.GetInt("id"), choice = box.GetInt("isad");
  int count = 0;
  if (choice == kWatched || choice == kDeclined) {
    count = box.GetInt("count") * (choice == kWatched ? box.GetInt("multiple") : 1);
    PropHelper::ChangePropCount(propId, count, PROP_FROM::None, box.GetInt("seconds"), box.GetInt("imgId"));
  }
  if (propId == KvConst::PROP_ID::COIN) {
    SendNotification(NOTICE_GET_GOLD_POS_CALLBACK, GainCoinData());
    BIClientLog::LIVE_COIN_DETAIL("pro_coins", "surprise_box", count);
  } else if (PropHelper::IsTimedBooster(propId)) {
    BIClientLog::LIVE_COIN_DETAIL("pro_prop", fmt::format("surprise_box_{}", propId), count);
  }
  KvConst::SideSurprisedBoxSwitch = KvConst::MainSurprisedBoxSwitch = 0;
}

void OnPlayAniHallHome() {
  if (const Json box = GetModelData(ModelName::kAdsConfig).Find("SurprisedBox")) GrantSurpriseBox(box);
  Release();
}

}  // namespace

TOVIK_COMPONENT(HomeGifts);

// Returns true as soon as the request is sent, without waiting for the reply. Only a reply with
// code 0 clears the flag, so a lost or refused confirmation is repeated the next time the queue
// asks.
bool HomeGifts::ConfirmIfOwed(const char* gift) {
  if (!User().GetBool(gift, "reward")) return false;
  const auto onReply = [gift](const Json& reply) {
    if (reply.GetInt("code") != 0) return;
    User().Data().Ensure(gift).Set("reward", false);
    User().Save();
  };
  // The request has no owner, so the callback must not depend on this page. It captures the bare
  // `gift` pointer, which therefore has to outlive the reply, as the class's constants do.
  Request("profile_fetch_gift_success", Json::Object({{"id", User().GetValue(gift, "id")}}), {kNoOwner, onReply});
  return true;
}

void HomeGifts::Init(const Args&) {
  Listen(NOTICE_SHOW_RETURN_GIFT_WINDOW, AutoShowReturnGiftWindow);
  Listen(NOTICE_SHOW_CUSTOM_SERVICE_GIFT_WINDOW, AutoShowCSGiftWindow);
  Listen(NOTICE_SHOW_UPDATE_REWARD_WINDOW, AutoShowUpdateRewardWindow);
  Listen(NOTICE_SHOW_DAILY_REWARD_WINDOW, AutoShowDailyRewardWindow);
  Listen(NOTICE_SHOW_AD_DAILY_REWARD_WINDOW, AutoShowAdDailyRewardWindow);
  Listen(NOTICE_SURPRISED_BOX_REWARD_ANI, OnPlayAniHallHome);
  Listen(ProtocolConfig::NoticeOf("profile_fetch_gift"), fetchGiftEvent);
  // Sent after the listener above is in place, so that the reply finds it; a player with no gifts
  // waiting causes no request.
  if (User().GetInt("gift_total") > 0) Request("profile_fetch_gift");
}

}  // namespace tovik
