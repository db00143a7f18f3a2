/*
 * Shows the running team star match on the home page and opens the window that fits its status.
 * Each refresh takes the match's entry from the activity list, hides the button when there is
 * none, and otherwise hands the end time and the prize state to the countdown. Clicks and the
 * automatic popup read the entry afresh, so they don't depend on what the last refresh displayed.
 */
#include "ads/analytics/bi_client_log.h"
#include "framework/constants/activity_codes.h"
#include "framework/constants/notices/activities.h"
#include "framework/constants/notices/hall.h"
#include "framework/constants/notices/levels.h"
#include "framework/framework.h"
#include "player/activity_info/activity_info_model.h"
#include "player/widgets/count_down_timer.h"
#include "player/words/word.h"
#include "tournaments/matches/match_entry.h"
#include "tournaments/rankings/match_rank_window.h"

namespace tovik {

/// The team star match on the home page, with the time left.
class HallTeamMatchBtn final : public ViewComponent {
 private:
  void Bind(Binder& bind) override {
    ViewComponent::Bind(bind);
    bind("countDown", countDown);
    bind("OnCLick", &HallTeamMatchBtn::OnCLick);
  }

  void OnCreate() override {
    Listen(NOTICE_BACK_TO_HALL, &HallTeamMatchBtn::SetShowData);
    Listen(NOTICE_ACTIVITY_INFO_CHANGE, &HallTeamMatchBtn::SetShowData);
    Listen(NOTICE_SHOW_WINDOW_TEAM_MATCH, &HallTeamMatchBtn::AutoShowWindow);
    countDown->Stop();
    SetShowData();
  }

  // Gives an empty value until SetShowData has set the model, so a missing model and a missing
  // match look the same to the callers.
  Json Entry() const { return dataModel ? dataModel->GetData(KvConst::ActivityKey::teamMatch) : Json(); }

  void SetShowData() {
    dataModel = &ActivityInfoModel::Instance();
    const Json entry = Entry();
    SetActive(!!entry);
    if (!entry) return countDown->Stop();
    MatchRankWindow::ShowTimeLeft(countDown, entry.GetLong("end_time"),
                                  entry.GetInt("status") == MatchEntry::kPrizeWaits);
  }

  void AutoShowWindow() { MatchEntry::ShowAutoWindow(Entry(), "HallTeamMatchStartWindow", "HallTeamMatchRankWindow"); }

  void OnCLick() {
    BIClientLog::HALL_BTN_CLICK("HallTeamMatchBtn");
    const Json entry = Entry();
    if (!entry) return;
    // Only an open match leads to the start window; each other status, a waiting prize included,
    // leads to the ranking.
    PopupWindow(entry.GetInt("status") == MatchEntry::kOpen ? "HallTeamMatchStartWindow" : "HallTeamMatchRankWindow");
  }

  /// The activity list that the button reads its match from, kept at each refresh.
  const ActivityInfoModel* dataModel = nullptr;
  Ref<CountDownTimer> countDown;
};
TOVIK_COMPONENT(HallTeamMatchBtn);

}  // namespace tovik
