/*
 * Runs the bank's cycle and its button on the home page. SetShowData ends, hides or starts a cycle
 * and then has Init draw it; it runs on each return to the hall, on a change notice and after a
 * purchase. In between, GainCoin stores coins as they come in and marks the bank full at its tier,
 * which stops further coins until GetPaymentResult or a new cycle clears the mark. The player's
 * document holds the true count, while `_coin` is the number on display and trails it during a
 * count-up.
 */
#include "activities/piggy_bank/piggy_bank.h"
#include "ads/analytics/bi_client_log.h"
#include "engine/animation/animator.h"
#include "engine/ui/text.h"
#include "framework/constants/codes.h"
#include "framework/constants/notices/activities.h"
#include "framework/constants/notices/levels.h"
#include "framework/constants/notices/payments.h"
#include "framework/constants/notices/props.h"
#include "framework/constants/prop_codes.h"
#include "framework/framework.h"
#include "player/document/user_info_model.h"
#include "player/hall_facade/hall_facade.h"
#include "player/layers/layer_config_model.h"
#include "player/props/prop_helper.h"
#include "player/widgets/count_down_timer.h"

namespace tovik {
namespace {

using namespace PiggyBank;

/// The sources whose coins also go into the bank, by their names in `KvConst::PROP_FROM`.
constexpr std::string_view kPiggyReward[] = {"STAR_CHEST",   "LEVEL_CHEST",   "TEAM_MATCH",    "PERSONAL_MATCH",
                                             "TEAM_CHEST",   "Month_chest1",  "Month_chest2",  "Month_chest3",
                                             "DAILY_REWARD", "DAILY_COLLECT", "TREARSURE_HUNT"};
/// Of those, the ones after which a bank that they fill opens at once.
constexpr std::string_view kPiggyRewardFromChest[] = {"STAR_CHEST",   "LEVEL_CHEST",    "Month_chest1", "Month_chest2",
                                                      "Month_chest3", "TREARSURE_HUNT", "TEAM_CHEST",   "DAILY_REWARD"};

constexpr int kStartLevel = 8, kMostCycles = 999;
constexpr int64_t kCycleMs = int64_t{7} * 24 * 3600 * 1000;
constexpr int kMostSteps = 15;
constexpr float kStepSeconds = 0.2f;
constexpr char kFullClip[] = "UIeffect_teamchest_open";

// The match is exact, so the names in the lists must be spelled as SourceName returns them.
bool IsAmong(std::string_view name, std::span<const std::string_view> names) {
  return std::ranges::find(names, name) != names.end();
}

}  // namespace

/// The piggy bank on the home page. Coins from chests and events also go into the bank, which at each tier can be
/// broken for a purchase; it runs in cycles of a week or until its last tier is bought.
class HallPiggyBankBtn final : public ViewComponent {
 private:
  void Bind(Binder& bind) override;
  void OnCreate() override;
  void OnUpdate() override;

  void SetShowData();
  void Init(const Args& = {}) override;
  void GainCoin(const PropChanges& changes);
  void StartGetCoinAni(int gain);
  void PlayPiggyAni();
  void ShowFull();
  void GetPaymentResult(const std::string& productId);
  void AutoShowWindow();
  void OnClickBtn();
  void CloseBtn();
  /// For a clip's event: squash now and then until the next count-up ends.
  void PlayLoopAni() { enableLoopAni = true; }

  Ref<Text> gold;
  Ref<Node> Piggy, teamchest, redNotification;
  Ref<Animator> aniEffect;
  Ref<CountDownTimer> countDown;

  static constexpr std::array<std::string_view, 2> Products = {kTiers[0].productId, kTiers[1].productId};

  /// The cycle's rules, read at the first evaluation.
  Json data;
  UserInfoModel* model = nullptr;
  /// The bank's block of the player's document.
  Json piggyData;
  // The number on display, which climbs step by step after a gain that is already stored.
  int _coin = 0;
  bool enableLoopAni = false;
  float loopAniInterval = 1.2f, delta = 0;
  Vec3 pigScale{1, 1, 1};
};
TOVIK_COMPONENT(HallPiggyBankBtn);

void HallPiggyBankBtn::Bind(Binder& bind) {
  ViewComponent::Bind(bind);
  bind("gold", gold);
  bind("Piggy", Piggy);
  bind("teamchest", teamchest);
  bind("redNotification", redNotification);
  bind("aniEffect", aniEffect);
  bind("countDown", countDown);
  bind("OnClickBtn", &HallPiggyBankBtn::OnClickBtn);
  bind("PlayLoopAni", &HallPiggyBankBtn::PlayLoopAni);
}

void HallPiggyBankBtn::OnCreate() {
  // Stays hidden until SetShowData has checked the level and the number of cycles.
  SetActive(false);
  // The resting scale, which the squash multiplies and returns to; it must be read before the
  // first squash changes it.
  pigScale = Piggy->Scale();
  // The queue may ask even when the shop is closed, and waits for an answer.
  Listen(NOTICE_SHOW_PIGGYCOLLECT_WINDOW, &HallPiggyBankBtn::AutoShowWindow);
  // With the shop closed no other notice is heard, so the button stays hidden and AutoShowWindow
  // just passes the queue on.
  if (!LayerConfigModel::Instance().ShopType()) return;
  Listen(NOTICE_BACK_TO_HALL, &HallPiggyBankBtn::SetShowData);
  Listen(NOTICE_CHANGE_PIGGYCOLLECT_INFO, &HallPiggyBankBtn::SetShowData);
  Listen(NOTICE_PROPS_CHANGE, &HallPiggyBankBtn::GainCoin);
  Listen(NOTICE_PAYMENT_SUCCESS_RESULT, &HallPiggyBankBtn::GetPaymentResult);
  Listen(NOTICE_CLOSE_SHOP, &HallPiggyBankBtn::CloseBtn);
}

void HallPiggyBankBtn::SetShowData() {
  // The rules are read once and kept while the button lives. Each missing rule falls back on its
  // own: level 8, a week, 999 cycles.
  if (!data) {
    const Json rules = LayerConfigModel::Instance().GetValue(KvConst::ProfileRuleKeys::PiggyBank);
    data = Json::Object({{"level", rules.Has("level") ? rules.GetInt("level") : kStartLevel},
                         {"endTime", rules.Has("endTime") ? rules.GetLong("endTime") : kCycleMs},
                         {"limit_count", rules.Has("limit_count") ? rules.GetInt("limit_count") : kMostCycles}});
    // A negative limit switches the bank off. The limit becomes 0, and since receive_times is at
    // least 1 after the seed has been counted, the check below hides the button.
    if (data.GetInt("limit_count") < 0) {
      data = Json::Object({{"level", kStartLevel}, {"endTime", kCycleMs}, {"limit_count", 0}});
    }
  }
  model = &UserInfoModel::Instance();
  const Json piggy = piggyData = Data();
  enableLoopAni = false;
  const int64_t now = GlobalFunc::CurrentTimeMillis();
  const int64_t end = data.GetLong("endTime") + piggy.GetLong("lastRecoveryTime");
  // Reaching the top tier's coins is not enough; the cycle is done only once that tier has also
  // been bought.
  const bool isDone = piggy.GetInt("coin") >= kTiers[1].coins && BoughtProduct(piggy) == kTiers[1].productId;
  // A cycle that was reset and has not begun again does not end again; the seed counts once, as a cycle that ended.
  const bool isWaiting = piggy.GetBool("open_now");
  const bool isSeed = isWaiting && piggy.GetLong("lastRecoveryTime") == 0 && piggy.GetInt("receive_times") == 0;
  // Ending a cycle empties the bank and raises open_now, which keeps later calls from ending it
  // again and from counting it twice.
  if ((!isWaiting && (end - now <= 0 || isDone)) || isSeed) {
    piggy.Set("coin", 0).Set("productId", 0).Set("open_now", true).Set("buyState", false).Set("autoOpen", false);
    piggy.Set("receive_times", piggy.GetInt("receive_times") + 1);
    UserInfoModel::Instance().Save();
  }
  // receive_times is the number of the current cycle, counted from 1. With a limit of 2, cycles 1
  // and 2 run, and the end of the second raises it to 3, which hides the button.
  if (UserInfoModel::Instance().currentLevel() < data.GetInt("level") ||
      data.GetInt("limit_count") < piggy.GetInt("receive_times")) {
    return SetActive(false);
  }
  if (piggy.GetBool("open_now")) {
    // The clock starts here and not at the reset, so a player below the level loses no time of the
    // cycle before the bank shows.
    piggy.Set("lastRecoveryTime", now).Set("open_now", false);
    UserInfoModel::Instance().Save();
  }
  Init();
  // Worked out anew, because the start time may have just changed and `end` still belongs to the
  // cycle before.
  if (const int64_t cycleEnd = data.GetLong("endTime") + piggy.GetLong("lastRecoveryTime"); cycleEnd > 0) {
    countDown->SetEndTime(cycleEnd);
  }
  SetActive(true);
}

// Draws the stored state without any count-up: the pig while the bank fills, the playing chest and
// the red point once it is full.
void HallPiggyBankBtn::Init(const Args&) {
  const Json piggy = Data();
  _coin = piggy.GetInt("coin");
  gold->SetText(_coin);
  const bool isFull = piggy.GetBool("buyState");
  redNotification->SetActive(isFull);
  teamchest->SetActive(isFull);
  Piggy->SetActive(!isFull);
  aniEffect->SetEnabled(isFull);
  if (isFull) GlobalFunc::PlayAnimtorClip(aniEffect, kFullClip, this);
}

void HallPiggyBankBtn::GainCoin(const PropChanges& changes) {
  const Json piggy = Data();
  // A hidden bank or one that waits to be bought takes no coins.
  if (!node->IsActiveSelf() || piggy.GetBool("buyState")) return;
  const auto coins = changes.find(KvConst::PROP_ID::COIN);
  // Only the first grant of coins in a batch counts.
  if (coins == changes.end() || coins->second.empty()) return;
  const PropInfo& gain = coins->second.front();
  const std::string_view source = PropHelper::SourceName(gain.from);
  if (gain.count <= 0 || !IsAmong(source, kPiggyReward)) return;

  // lastCoin keeps the count before the gain: at 300 with 50 coming in, it becomes 300 and coin
  // becomes 350. Both are saved before any animation, so leaving during the count-up loses
  // nothing.
  piggy.Set("lastCoin", piggy.GetInt("coin")).Set("coin", piggy.GetInt("coin") + gain.count);
  UserInfoModel::Instance().Save();
  StartGetCoinAni(gain.count);
  if (!IsFull(piggy.GetInt("coin"), BoughtProduct(piggy))) return PlayPiggyAni();

  // buyState shuts the bank to further coins. autoOpen asks for the window to be opened later by
  // the queue, through AutoShowWindow.
  piggy.Set("buyState", true).Set("autoOpen", true);
  ShowFull();
  if (IsAmong(source, kPiggyRewardFromChest)) {
    // The window opens right here, so the queue must not open it a second time. After the other
    // sources, such as TEAM_MATCH, the flag stays up.
    piggy.Set("autoOpen", false);
    PopupWindow("HallPiggyBankWindow");
  }
  UserInfoModel::Instance().Save();
}

void HallPiggyBankBtn::ShowFull() {
  redNotification->SetActive(true);
  aniEffect->SetEnabled(true);
  // Stops the squash that StartGetCoinAni has just switched on, as the pig is hidden now; the
  // number still counts up to its end.
  enableLoopAni = false;
  GlobalFunc::PlayAnimtorClip(aniEffect, kFullClip, this);
  teamchest->SetActive(true);
  Piggy->SetActive(false);
}

// Splits a gain into at most 15 steps, the first of which takes the remainder so that the sum is
// exact. For 50 coins there are 15 steps with a share of 3; the first adds 50 - 14 * 3 = 8, and
// the last comes after 2.8 seconds. A gain of 1 halves to 0 and is raised to a single step.
void HallPiggyBankBtn::StartGetCoinAni(int gain) {
  const int steps = std::clamp(gain / 2, 1, kMostSteps), share = gain / steps;
  enableLoopAni = true;
  for (int i = 0; i < steps; ++i) {
    const int coins = i == 0 ? gain - (steps - 1) * share : share;
    After(static_cast<float>(i) * kStepSeconds, [this, coins, isLast = i == steps - 1] {
      _coin += coins;
      gold->SetText(_coin);
      if (isLast) enableLoopAni = false;
    });
  }
}

void HallPiggyBankBtn::OnUpdate() {
  if (!enableLoopAni) return;
  delta += Clock::Delta();
  if (delta < loopAniInterval) return;
  delta = 0;
  PlayPiggyAni();
}

void HallPiggyBankBtn::PlayPiggyAni() {
  constexpr float kSquash = 0.2f, kSettle = 0.1f, kWait = 1;
  const auto scaled = [this](float x, float y) { return Vec3(pigScale.x * x, pigScale.y * y, pigScale.z); };
  tween::Kill(Piggy);
  // A squash that was cut off leaves the pig distorted, so each run starts again from the resting
  // scale.
  Piggy->SetScale(pigScale);
  tween::Sequence()
      .AppendInterval(kWait)
      .Append(tween::Scale(Piggy, scaled(1.2f, 0.7f), kSquash).SetEase(Ease::OutBack))
      .Append(tween::Scale(Piggy, scaled(0.9f, 1.2f), kSquash).SetEase(Ease::OutBack))
      .Append(tween::Scale(Piggy, scaled(1.1f, 0.8f), kSquash).SetEase(Ease::OutBack))
      .Append(tween::Scale(Piggy, pigScale, kSettle))
      .SetTarget(Piggy);
}

void HallPiggyBankBtn::GetPaymentResult(const std::string& productId) {
  const auto tier = std::ranges::find(kTiers, productId, &TierInfo::productId);
  // The notice also comes for products that are not the bank's; those leave it untouched.
  if (tier == kTiers.end()) return;
  const Json piggy = Data();
  const int buyTimes = piggy.GetInt("buyTimes") + 1;
  // With buyState down the bank takes coins again, now towards the tier that follows the one
  // bought.
  piggy.Set("buyTimes", buyTimes).Set("buyState", false).Set("productId", productId).Set("autoOpen", false);
  UserInfoModel::Instance().Save();
  // Must follow the changes above, which it reads. After the top tier it ends the cycle and, if
  // the limit allows, begins the next in the same call.
  SetShowData();
  BIClientLog::PIGGYBANK_BUY_BTN(productId, buyTimes);
}

void HallPiggyBankBtn::AutoShowWindow() {
  const Json piggy = Data();
  // The queue waits for an answer, so with nothing to show it is told to go on.
  if (!piggy.GetBool("autoOpen") || !node->IsActiveSelf()) return HallFacade::DoNextTask(true);
  // Lowered and saved before the window opens, so that one filling brings it up only once.
  piggy.Set("autoOpen", false);
  UserInfoModel::Instance().Save();
  PopupWindow("HallPiggyBankWindow", true);
}

void HallPiggyBankBtn::OnClickBtn() {
  BIClientLog::HALL_BTN_CLICK("PiggyBank_Btn");
  PopupWindow("HallPiggyBankWindow");
}

// Dropping the listeners keeps a later return to the hall from showing the button again. The one
// for NOTICE_SHOW_PIGGYCOLLECT_WINDOW stays, because the queue would otherwise get no answer.
void HallPiggyBankBtn::CloseBtn() {
  if (!node->IsActiveSelf()) return;
  SetActive(false);
  RemoveListener(NOTICE_BACK_TO_HALL, this);
  RemoveListener(NOTICE_CHANGE_PIGGYCOLLECT_INFO, this);
  RemoveListener(NOTICE_PROPS_CHANGE, this);
  RemoveListener(NOTICE_PAYMENT_SUCCESS_RESULT, this);
  RemoveListener(NOTICE_CLOSE_SHOP, this);
}

}  // namespace tovik
