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
    if (!isClaimed) Close();
  }

 private:
  void Bind(Binder& bind) override;
  void OnShow(const Args& args) override;
  void FillCalendar(const Json& event);
  void RevealRewards();
  void OnClickClaimBtn();
  void OnClickDailyHelp();
  void Grant();
  void FlyRewards();

  std::vector<Ref<DailyRewardCell>> cells;
  std::vector<Ref<Node>> rewardNodes;
  Ref<Animator> ske;
  Ref<Node> claimBtn, alreadyClaimLabel, adBtn;
  Ref<Text> adBtn_label;

  /// Today's reward, and on some days an envelope after it.
  std::vector<PropInfo> rewards;
  int days = 1;
  bool isClaimed = false;
};

TOVIK_WINDOW(DailyHelpWindow);
TOVIK_WINDOW(HallNewDailyRewardWindow);

void HallNewDailyRewardWindow::Bind(Binder& bind) {
  QueuedWindow::Bind(bind);
  bind.All("day", cells);
  bind.Children("rewards", rewardNodes);
  bind("ske", ske);
  bind("claimBtn", claimBtn);
  bind("already_claim_label", alreadyClaimLabel);
  bind("adBtn", adBtn);
  bind("adBtn/label", adBtn_label);
  bind("OnClickClaimBtn", &HallNewDailyRewardWindow::OnClickClaimBtn);
  bind("OnClickDailyHelp", &HallNewDailyRewardWindow::OnClickDailyHelp);
}

void HallNewDailyRewardWindow::OnShow(const Args&) {
  const Json event = ActivityInfoModel::Instance().GetData(dailyReward);
  rewards = {PropInfo::FromJson(event.Find("reward"), PROP_FROM::DAILY_REWARD)};
  if (!rewards.front().IsValidReward()) {
    // The model would otherwise keep this entry in place of any better one.
    ActivityInfoModel::Instance().RemoveData(dailyReward);
    node->SetAlpha(0);
    isClaimed = true;
    After(0, [this] { Close(); });
    return;
  }
  FillCalendar(event);
  ske->Play("Animation_daily_tovik");
  After(kRevealSeconds, [this] { RevealRewards(); });
  BIClientLog::BI_COMMON(kShownEvent, {rewards.front().propId, rewards.front().count, days});
}

void HallNewDailyRewardWindow::FillCalendar(const Json& event) {
  const int lastDay = static_cast<int>(cells.size());
  const Json received = event.Find("prizes_received");
  days = received ? std::clamp(event.GetInt("consecutive_days"), 1, lastDay) : 1;
  const std::vector<int> envelopeDays =
      RedPaperConfigModel::Instance().RedPaperSwitch() ? event.GetInts("redenvelope_days") : std::vector<int>();
  if (std::ranges::count(envelopeDays, days) > 0) rewards.push_back(kEnvelope);

  for (int day = 1; day <= lastDay; ++day) {
    DailyRewardCell& cell = *cells[day - 1];
    cell.SetEnvelope(std::ranges::count(envelopeDays, day) > 0);
    if (day < days) {
      cell.ShowPast(day);
      cell.SetReward(PropInfo::FromJson(received.Find(day - 1, 0)));
    } else if (day == days) {
      cell.ShowToday();
      cell.SetReward(rewards.front());
    } else {
      cell.ShowFuture(day);
    }
  }
}

void HallNewDailyRewardWindow::RevealRewards() {
  for (size_t i = 0; i < rewards.size(); ++i) {
    rewardNodes.at(i)->SetActive(true);
    PropHelper::AddPropToBlockNode(rewardNodes[i], rewards[i]);
  }
}

void HallNewDailyRewardWindow::OnClickDailyHelp() {
  PopupWindow<DailyHelpWindow>();
  BIClientLog::REWARD_NOAD_BUTTON_CLICK(TypeName(), "help_btn");
}

void HallNewDailyRewardWindow::OnClickClaimBtn() {
  if (std::exchange(isClaimed, true)) return;
  cells[days - 1]->ShowClaimed();
  if (days < std::ssize(cells)) cells[days]->ShowNext();
  claimBtn->SetActive(false);
  adBtn->SetActive(false);
  alreadyClaimLabel->SetActive(true);
  Grant();
  BIClientLog::REWARD_NOAD_BUTTON_CLICK(TypeName(), "close_btn");
  AfterEvenIfDestroyed(kClaimedSeconds, [this] { FlyRewards(); });
}

/// In the frame of the tap, so that nothing can come between reporting the reward and having it.
void HallNewDailyRewardWindow::Grant() {
  for (const PropInfo& prop : rewards) {
    PropHelper::ChangePropCountNoNotice(prop.propId, prop.count, prop.from, prop.seconds, prop.imgId);
    BIClientLog::BI_COMMON(kGrantedEvent, {prop.propId, prop.count, days});
  }
  ActivityInfoModel& activities = ActivityInfoModel::Instance();
  activities.CompareServerDataSn(dailyReward, "sn");
  activities.RemoveData(dailyReward);
  activities.Save();
  PropHelper::LogGain(rewards.front(), "daily_bonus", "daily_bonus_");
  BIClientLog::HALL_DAYLIBONUS_GET_REWARD(rewards.front().propId, rewards.front().count, days);
}

void HallNewDailyRewardWindow::FlyRewards() {
  SetActive(false);
  PropChanges changes;
  for (const PropInfo& prop : rewards) changes[prop.propId].push_back(prop);
  if (changes.contains(KvConst::PROP_ID::COIN)) SendNotification(NOTICE_GET_GOLD_POS_CALLBACK, GainCoinData());
  SendNotification(NOTICE_PROPS_CHANGE, changes);
  if (!IsWindowOpen("CollectPropWindow")) return Close();
  Listen(NOTICE_ALL_PROP_REACH_END, [this] { Close(); });
}

}  // namespace tovik
