/*
 * Shows the login calendar, grants today's reward on a tap and then lets it fly to its counter.
 * OnShow copies the reward out of the activity entry into fields, fills the cells and reveals the
 * large display a moment later. A claim changes the cells, grants and saves at once, and half a
 * second later hides the window and sends the notices that show the gain. Rewards() is the one
 * source for display, grant and flight, so the three agree.
 */
#include "ads/analytics/bi_client_log.h"
#include "framework/constants/activity_codes.h"
#include "framework/constants/notices/player.h"
#include "framework/constants/notices/props.h"
#include "framework/constants/prop_codes.h"
#include "framework/constants/reward_codes.h"
#include "framework/framework.h"
#include "hall/daily_reward/daily_reward_cell.h"
#include "player/activity_info/activity_info_model.h"
#include "player/popup_queue/queued_window.h"
#include "player/props/prop_helper.h"
#include "player/red_paper/red_paper_config_model.h"

namespace tovik {
namespace {

using KvConst::PROP_FROM;
using KvConst::ActivityKey::dailyReward;

constexpr int kShownEvent = 202491134, kGrantedEvent = 202491135;
constexpr float kRevealSeconds = 0.2f, kClaimedSeconds = 0.5f;
constexpr PropInfo kEnvelope{KvConst::PROP_ID::PROP_REDBAG, 1, PROP_FROM::DAILY_REWARD};

}  // namespace

/// The rules of the login calendar.
class DailyHelpWindow final : public BaseWindow {
 public:
  static constexpr std::string_view resourceFile = "prefabs/hall_prefabs/daily_reward_help";
};

/// The seven-day login calendar, which hands over today's reward.
class HallNewDailyRewardWindow final : public QueuedWindow {
 public:
  static constexpr std::string_view resourceFile = "prefabs/hall_prefabs/hall_new_daily_reward";

  void OnBackKey() override {
    // After a claim the window closes itself in FlyRewards, so the back key works only before it.
    if (!isClaimed) Close();
  }

 private:
  void Bind(Binder& bind) override;
  void OnCreate() override;
  void OnShow(const Args& args) override;
  void FillCalendar(const Json& event);
  void RevealRewards();
  void OnClickClaimBtn();
  void OnClickDailyHelp();
  void Grant();
  void FlyRewards();

  /// Today's reward, and on a day of the envelope list one envelope after it.
  std::vector<PropInfo> Rewards() const;

  // In calendar order: cells[0] is day 1, and their number is the length of the calendar.
  std::vector<Ref<DailyRewardCell>> cells;
  /// The large display: today's reward and the envelope, each with the animator that brings it in.
  std::vector<Ref<Node>> tovik_nodeProp;
  // Entry i belongs to tovik_nodeProp[i], since OnCreate fills it in that order.
  std::vector<Ref<Animator>> tovik_nodeProp_ani;
  Ref<Animator> ske;
  Ref<Node> claimBtn, already_claim_label, adBtn;
  Ref<Text> adBtn_label;

  // Copies of today's reward. Grant removes the activity entry, yet FlyRewards still has to build
  // the rewards afterwards.
  int rewardId = 0, realCount = 0, seconds = 0;
  /// Today's reward is never an avatar or a frame.
  static constexpr int imageId = 0;
  // Today's place in the calendar, counted from 1 and never beyond the last cell, so cells[days -
  // 1] exists as long as there are cells.
  int days = 1;
  /// What the earlier days of the calendar gave, one list a day.
  Json received_reward;
  /// The envelopes are on, and today gives one.
  bool isOpen = false, isTovikprop = false;
  // Also set when there is nothing to show, which blocks both the claim and the back key until the
  // window has closed.
  bool isClaimed = false;
};

TOVIK_WINDOW(DailyHelpWindow);
TOVIK_WINDOW(HallNewDailyRewardWindow);

void HallNewDailyRewardWindow::Bind(Binder& bind) {
  QueuedWindow::Bind(bind);
  bind.All("day", cells);
  bind.Children("tovik_nodeProp", tovik_nodeProp);
  bind("ske", ske);
  bind("claimBtn", claimBtn);
  bind("already_claim_label", already_claim_label);
  bind("adBtn", adBtn);
  bind("adBtn/label", adBtn_label);
  bind("OnClickClaimBtn", &HallNewDailyRewardWindow::OnClickClaimBtn);
  bind("OnClickDailyHelp", &HallNewDailyRewardWindow::OnClickDailyHelp);
}

void HallNewDailyRewardWindow::OnCreate() {
  for (const Ref<Node> display : tovik_nodeProp) tovik_nodeProp_ani.push_back(display->Get<Animator>());
}

void HallNewDailyRewardWindow::OnShow(const Args&) {
  const Json event = ActivityInfoModel::Instance().GetData(dailyReward);
  const PropInfo today = PropInfo::FromJson(event.Find("reward"), PROP_FROM::DAILY_REWARD);
  if (!today.IsValidReward()) {
    // The model would otherwise keep this entry in place of any better one.
    ActivityInfoModel::Instance().RemoveData(dailyReward);
    // The window is made invisible now and closed by a timer, so that Close does not run inside
    // OnShow.
    node->SetAlpha(0);
    isClaimed = true;
    After(0, [this] { Close(); });
    return;
  }
  rewardId = today.propId;
  realCount = today.count;
  seconds = today.seconds;
  // FillCalendar reads isOpen, so it has to be set before that call.
  isOpen = RedPaperConfigModel::Instance().RedPaperSwitch();
  FillCalendar(event);
  ske->Play("Animation_daily_tovik");
  After(kRevealSeconds, [this] { RevealRewards(); });
  BIClientLog::BI_COMMON(kShownEvent, {rewardId, realCount, days});
}

std::vector<PropInfo> HallNewDailyRewardWindow::Rewards() const {
  // Today's reward is always first, which is why callers may take front() for it; the envelope can
  // only be second.
  std::vector<PropInfo> rewards{{rewardId, realCount, PROP_FROM::DAILY_REWARD, seconds, imageId}};
  if (isOpen && isTovikprop) rewards.push_back(kEnvelope);
  return rewards;
}

void HallNewDailyRewardWindow::FillCalendar(const Json& event) {
  const int lastDay = static_cast<int>(cells.size());
  received_reward = event.Find("prizes_received");
  // With no history the calendar starts at day 1. Otherwise the server's number is held within the
  // cells: with seven of them, 9 becomes 7 and 0 becomes 1.
  days = received_reward ? std::clamp(event.GetInt("consecutive_days"), 1, lastDay) : 1;
  // With the envelopes off the list is empty, so no cell shows one and isTovikprop comes out
  // false.
  const std::vector<int> envelopeDays = isOpen ? event.GetInts("redenvelope_days") : std::vector<int>();
  isTovikprop = std::ranges::count(envelopeDays, days) > 0;

  for (int day = 1; day <= lastDay; ++day) {
    DailyRewardCell& cell = *cells[day - 1];
    cell.SetEnvelope(std::ranges::count(envelopeDays, day) > 0);
    if (day < days) {
      cell.ShowPast(day);
      // The history counts days from 0 and holds a list for each, of which the cell shows the
      // first prize: day 3 reads item 0 of entry 2.
      cell.SetReward(PropInfo::FromJson(received_reward.Find(day - 1, 0)));
    } else if (day == days) {
      cell.ShowToday();
      // Rewards() can be used here because OnShow has set the reward fields and isTovikprop was
      // settled above.
      cell.SetReward(Rewards().front());
    } else {
      cell.ShowFuture(day);
    }
  }
}

void HallNewDailyRewardWindow::RevealRewards() {
  const std::vector<PropInfo> rewards = Rewards();
  // Reward i goes to display i, so the template needs two displays for an envelope day; at()
  // throws if there are fewer.
  for (size_t i = 0; i < rewards.size(); ++i) {
    tovik_nodeProp_ani.at(i)->Play("pop");
    tovik_nodeProp.at(i)->SetActive(true);
    PropHelper::AddPropToBlockNode(tovik_nodeProp[i], rewards[i]);
  }
}

void HallNewDailyRewardWindow::OnClickDailyHelp() {
  PopupWindow<DailyHelpWindow>();
  BIClientLog::REWARD_NOAD_BUTTON_CLICK(TypeName(), "help_btn");
}

void HallNewDailyRewardWindow::OnClickClaimBtn() {
  // The flag is set and tested in one step, so a second tap cannot grant the reward again.
  if (std::exchange(isClaimed, true)) return;
  cells[days - 1]->ShowClaimed();
  // As days counts from 1, cells[days] is tomorrow: on day 3, cells[2] turns claimed and cells[3]
  // becomes next. On the last day there is no such cell.
  if (days < std::ssize(cells)) cells[days]->ShowNext();
  claimBtn->SetActive(false);
  adBtn->SetActive(false);
  already_claim_label->SetActive(true);
  Grant();
  BIClientLog::REWARD_NOAD_BUTTON_CLICK(TypeName(), "close_btn");
  // The wait leaves the claimed look on screen for a moment. The reward itself does not depend on
  // it, having been granted above.
  AfterEvenIfDestroyed(kClaimedSeconds, [this] { FlyRewards(); });
}

/// In the frame of the tap, so that nothing can come between reporting the reward and having it.
void HallNewDailyRewardWindow::Grant() {
  for (const PropInfo& prop : Rewards()) {
    // The counts change here without a notice; FlyRewards sends it when the gain is to be seen.
    PropHelper::ChangePropCountNoNotice(prop.propId, prop.count, prop.from, prop.seconds, prop.imgId);
    BIClientLog::BI_COMMON(kGrantedEvent, {prop.propId, prop.count, days});
  }
  ActivityInfoModel& activities = ActivityInfoModel::Instance();
  activities.CompareServerDataSn(dailyReward, "sn");
  activities.RemoveData(dailyReward);
  // Saving comes after the removal, so that the entry does not come back with the saved data and
  // offer the reward again.
  activities.Save();
  PropHelper::LogGain(Rewards().front(), "daily_bonus", "daily_bonus_");
  BIClientLog::HALL_DAYLIBONUS_GET_REWARD(rewardId, realCount, days);
}

void HallNewDailyRewardWindow::FlyRewards() {
  SetActive(false);
  PropChanges changes;
  // Grouped by prop, so two rewards with the same id would share one entry of two items.
  for (const PropInfo& prop : Rewards()) changes[prop.propId].push_back(prop);
  if (changes.contains(KvConst::PROP_ID::COIN)) SendNotification(NOTICE_GET_GOLD_POS_CALLBACK, GainCoinData());
  SendNotification(NOTICE_PROPS_CHANGE, changes);
  // If no collecting window is open once the notice is out, there is no landing to wait for.
  // Otherwise this window stays, hidden, until all props have landed.
  if (!IsWindowOpen("CollectPropWindow")) return Close();
  Listen(NOTICE_ALL_PROP_REACH_END, [this] { Close(); });
}

}  // namespace tovik
