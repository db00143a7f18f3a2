/*
 * Decides which notices the hall's queue will send, and in what order. AnimationNotices and
 * WindowNotices write their candidates as Steps, each a notice with a flag worked out on the spot,
 * and DueOf keeps the due ones in the order written. Features can supply the flag themselves
 * through QueueCondition, which fills a shared table that AnimationNotices consults. Building the
 * window list also uses up offers that are made once, so it is not a plain query.
 */
#include "hall/popups/queue_steps.h"

#include "framework/constants/activity_codes.h"
#include "framework/constants/ad_codes.h"
#include "framework/constants/level_state.h"
#include "framework/constants/notices/activities.h"
#include "framework/constants/notices/device.h"
#include "framework/constants/notices/hall.h"
#include "framework/constants/notices/idle.h"
#include "framework/constants/notices/levels.h"
#include "framework/constants/notices/tournaments.h"
#include "framework/framework.h"
#include "level_screens/bottom_bar/game_bottom_view.h"
#include "level_screens/props/level_props.h"
#include "player/activity_info/activity_info_model.h"
#include "player/activity_info/month_activity_helper.h"
#include "player/document/user_info_model.h"
#include "player/hall_facade/hall_facade.h"
#include "player/layers/ab_strategy_model.h"
#include "player/layers/layer_config_model.h"
#include "player/master_match/master_match_model.h"
#include "player/medal_match/medal_match_config_model.h"
#include "player/red_paper/red_paper_config_model.h"
#include "player/running/game_running_data.h"

namespace tovik {
namespace {

constexpr int kQuizLevel = 35, kNotificationPromptLevel = 22;
constexpr int kSurpriseBoxOpened = 2;
constexpr int kFirstAutoStartLevel = 3, kLastAutoStartLevel = 100;

/// The queue sends its notices without a body, so only a notice without a payload can be a step.
struct Step {
  // Not explicit, so that a list can name a notice alone, in braces, and have it count as due.
  Step(Notice<> notice, bool isDue = true) : notice(notice.name), isDue(isDue) {}

  std::string_view notice;
  bool isDue;
};

// The flags are worked out before this is called, from the first step to the last, also for steps
// that are then dropped. The result holds views, so the notices' names have to outlive the queue.
std::vector<std::string_view> DueOf(std::initializer_list<Step> steps) {
  std::vector<std::string_view> notices;
  for (const Step& step : steps) {
    if (step.isDue) notices.push_back(step.notice);
  }
  return notices;
}

std::map<std::string_view, bool (*)()>& Conditions() {
  // Created on first use, because QueueCondition constants in other sources may register before
  // this file's own globals are initialized.
  static std::map<std::string_view, bool (*)()> conditions;
  return conditions;
}

int Level() { return UserInfoModel::Instance().currentLevel(); }

/// Only the first time that it is asked in a run.
bool TakeDailyAdOffer() {
  LayerConfigModel& layer = LayerConfigModel::Instance();
  const Json offer = layer.GetValue(KvConst::LayerAdPos::DailyAdReward), rule = offer.Find("server_config");
  // The exchange stands first, so the one chance is used up even if a later condition fails: a
  // player below the start level at the first call gets no offer later in the run. The popup limit
  // is exclusive, so a limit of 3 lets counts 0 to 2 pass. The type "normal" skips the check for
  // an available ad.
  return !std::exchange(layer.IsLogin, true) && rule.GetBool("is_open") && Level() >= rule.GetInt("start_level") &&
         offer.GetInt("daily_ad_other", "popup_count") < rule.GetInt("popup_count") &&
         (rule.GetString("popup_type") == "normal" ||
          layer.CheckCanShowIncentiveAd(KvConst::LayerAdPos::DailyAdReward));
}

/// Each state of the ticket match is announced once.
Step TakeTicketNews(bool won) {
  namespace Status = KvConst::TicketInfoStatus;
  struct News {
    int status;
    const char* shownFlag;
    Notice<> notice;
  };
  constexpr News kNews[] = {{Status::rank, "rankShow", NOTICE_TICKET_MATCH_RANK_SHOW},
                            {Status::pass, "passShow", NOTICE_TICKET_MATCH_COMPLETE_SHOW},
                            {Status::success, "successShow", NOTICE_TICKET_MATCH_REWARD_SHOW},
                            {Status::fail, "failShow", NOTICE_TICKET_MATCH_FAIL_SHOW}};
  const Json rule = LayerConfigModel::Instance().GetValue("ticket_match");
  const Json match = ActivityInfoModel::Instance().GetData(KvConst::ActivityKey::ticketMatch);
  // Gives the end of the table for a status that has no news. The condition below tests for that
  // before it reads shownFlag.
  const News* news = std::ranges::find(kNews, match.GetInt("ticket_status"), &News::status);
  // Rank news needs a won level. Without one the flag stays unset, so the news is still there for
  // a later win.
  if (!rule.GetBool("is_open") || Level() < rule.GetInt("start_level") || news == std::end(kNews) ||
      match.Has(news->shownFlag) || (news->status == Status::rank && !won)) {
    return {Notice<>(), false};
  }
  // Marked while the list is being built, not when the step comes up, so the next list already
  // leaves it out.
  match.Set(news->shownFlag, true);
  return {news->notice};
}

}  // namespace

// Without a win only the team invitation is queued. After a side level everything marked main
// drops out, which leaves at most the new package, the surprise box, the month activity's window
// and the invitation. The order of the entries is the order of play.
std::vector<std::string_view> AnimationNotices(bool won) {
  if (!won) return {NOTICE_TEAM_INVITE_GUIDE.name};
  const LastGameData& last = GameRunningData::Instance().lastGameData;
  const bool side = MonthActivityHelper::IsInSideLevel(), main = !side;
  // Main and side levels each have their own switch, and the box's animation is due only at the
  // value kSurpriseBoxOpened.
  const int surpriseBox = side ? KvConst::SideSurprisedBoxSwitch : KvConst::MainSurprisedBoxSwitch;
  const auto ownCondition = [main](Notice<> notice) {
    // On a side level the feature's function is not called at all.
    return Step{notice, main && QueueCondition::Holds(notice.name)};
  };
  return DueOf({
      {NOTICE_SHOW_RED_PAPER_HW_WINDOW, main && RedPaperConfigModel::Instance().IsRunning()},
      {NOTICE_AUTO_SHOW_NEW_PACKAGE_WINDOW, LayerConfigModel::Instance().CheckCanShowNewPackage()},
      ownCondition(NOTICE_BUILD_BTN_COLLECT_DIAMOND_ANI),
      ownCondition(NOTICE_BUILD_BTN_COLLECT_ANI),
      {NOTICE_SURPRISED_BOX_REWARD_ANI, surpriseBox == kSurpriseBoxOpened},
      {NOTICE_TRY_SHOW_MONTH_ACTIVITY_WINDOW, side && last.needPlayKeyAni},
      {NOTICE_PLAY_STAR, main && last.gainStar >= 1},
      {NOTICE_PLAY_DAILY_COLLECT, main},
      {NOTICE_SHOW_MEDAL_MATCH_COLLECT_ANI, main && MedalMatchConfigModel::Instance().CheckIsInMatch()},
      {NOTICE_TRY_COLLECT_JIGSAW, main},
      {NOTICE_PLAY_HUNT_ACTIVITY, main},
      {NOTICE_PLAY_LEVEL, main},
      {NOTICE_PLAY_DAILY_COLLECT_GUIDE, main},
      {NOTICE_PLAY_HUNT_ACTIVITY_GUIDE, main},
      {NOTICE_MONTH_ACTIVITY_BTN_GUIDE, main},
      {NOTICE_JIGSAW_BTN_GUIDE, main},
      {NOTICE_PLAY_TEAMCHEST_ACTIVITY_GUIDE, main},
      {NOTICE_PLAY_MATCH, main},
      {NOTICE_PLAY_MILESTONE_CHEST, main},
      {NOTICE_TEAM_INVITE_GUIDE},
  });
}

// Runs on entry and again when the activities change. Entries without a condition are returned
// each time, and HallHomeBtnController::ViewTask drops those still waiting. Level conditions with
// == hold at one level only: a win that leads to level 22 adds the notification prompt, one that
// leads to 35 the quiz.
std::vector<std::string_view> WindowNotices(bool won) {
  const bool hasShop = LayerConfigModel::Instance().ShopType();
  const bool showsCrowns = UserInfoModel::Instance().GetInt("game", "lastShowCrownCount") > 0;
  return DueOf({
      {NOTICE_SHOW_DAILY_REWARD_WINDOW, IsDailyRewardDue()},
      {NOTICE_SHOW_AD_DAILY_REWARD_WINDOW, TakeDailyAdOffer()},
      {NOTICE_SHOW_UPDATE_REWARD_WINDOW},
      {NOTICE_SHOW_RETURN_GIFT_WINDOW},
      {NOTICE_SHOW_CUSTOM_SERVICE_GIFT_WINDOW},
      {NOTICE_TRY_SHOW_JIGSAW_WINDOW},
      {NOTICE_SHOW_WINDOW_PERSONAL_MATCH},
      {NOTICE_SHOW_WINDOW_MEDAL_MATCH},
      {NOTICE_SHOW_WINDOW_TEAM_MATCH},
      {NOTICE_SHOW_WINDOW_MASTER_START, won && Level() > MasterMatchModel::kLastMainLevel},
      {NOTICE_SHOW_WINDOW_QUIZ_AVTIVITY, won && Level() == kQuizLevel},
      {NOTICE_SHOW_WINDOW_CROWN_AVTIVITY, won && showsCrowns && !MonthActivityHelper::IsInSideLevel()},
      {NOTICE_CHECK_NOTIFICATION_AUTH, won && Level() == kNotificationPromptLevel},
      {NOTICE_PLAY_SALE_ACTIVITY, hasShop},
      {NOTICE_SHOW_PIGGYCOLLECT_WINDOW, hasShop},
      {NOTICE_SHOW_WINDOW_DAILY_COLLECT_AVTIVITY},
      TakeTicketNews(won),
  });
}

std::string_view NewBooster() {
  for (int i = 0; i < LevelProp::Count; ++i) {
    // The start level may come from the strategy, with the table's default passed along. Only an
    // exact match counts, so a booster is introduced at its own level and not above it; if two
    // share a level, the first in the table wins.
    const int start = ABStrategyModel::Instance().ItemLevel(GameBottomView::startKeyLevels.at(i),
                                                            GameBottomView::startDefLevels.at(i));
    if (start == Level()) return kLevelProps.at(i).name;
  }
  return {};
}

bool OffersNextLevel() {
  // A layer from the server may name only some of the bounds.
  const Json range = LayerConfigModel::Instance().GetValue("StartPopAutoShowLevel");
  // Each bound falls back on its own, and both are inclusive. If the server names only
  // start_window as 5, levels 5 to 100 qualify; if it names neither, 3 to 100 do.
  const auto bound = [&range](const char* key, int fallback) { return range.Has(key) ? range.GetInt(key) : fallback; };
  return Level() >= bound("start_window", kFirstAutoStartLevel) &&
         Level() <= bound("start_window_show", kLastAutoStartLevel) && !MonthActivityHelper::IsInSideLevel();
}

bool IsDailyRewardDue() {
  const Json event = ActivityInfoModel::Instance().GetData(KvConst::ActivityKey::dailyReward);
  // Being allowed to draw is not enough: the event must also hold a reward.
  return event.GetBool("canDraw") && event.Find("reward");
}

void OpenOrRelease(std::string_view windowClass, const Args& args) {
  // A window that did not open cannot release the queue later, and the steps behind it would wait
  // for good.
  if (!PopupWindow(windowClass, args)) HallFacade::DoNextTask(true);
}

// Registering a second condition for the same notice replaces the first.
QueueCondition::QueueCondition(Notice<> notice, bool (*holds)()) { Conditions()[notice.name] = holds; }

bool QueueCondition::Holds(std::string_view notice) {
  const auto condition = Conditions().find(notice);
  // The end check comes first, as a notice that no feature has registered has no function to call.
  return condition != Conditions().end() && condition->second();
}

}  // namespace tovik
