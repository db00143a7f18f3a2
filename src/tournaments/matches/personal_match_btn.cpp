/*
 * Keeps the button in step with the match's activity entry, and opens the match's windows on a tap
 * or when the popup queue asks. SetShowData reads the entry into `data`, which OnCLick and
 * PlayWinAni then use without reading it again. The repeated flash is separate: a notice sets a
 * flag, and OnUpdate does the timing.
 */
#include "ads/analytics/bi_client_log.h"
#include "engine/animation/animator.h"
#include "engine/net/network.h"
#include "framework/constants/activity_codes.h"
#include "framework/constants/notices/activities.h"
#include "framework/constants/notices/hall.h"
#include "framework/constants/notices/levels.h"
#include "framework/framework.h"
#include "player/widgets/count_down_timer.h"
#include "player/words/word.h"
#include "tournaments/matches/match_entry.h"
#include "tournaments/rankings/match_rank_window.h"

namespace tovik {

/// The personal star match on the home page: the player's rank and the time left. After a won level it flashes once,
/// and from the end of the hall's opening it flashes every few seconds.
class HallPersonalMatchBtn final : public ViewComponent {
 private:
  void Bind(Binder& bind) override {
    ViewComponent::Bind(bind);
    bind("labelRank", labelRank);
    bind("rankBadge", rankBadge);
    bind("countDown", countDown);
    bind("aniEffect", aniEffect);
    bind("aniLoopEffect", aniLoopEffect);
    bind("loopAniInterval", loopAniInterval);
    bind("OnCLick", &HallPersonalMatchBtn::OnCLick);
  }

  void OnCreate() override {
    Listen(NOTICE_BACK_TO_HALL, &HallPersonalMatchBtn::SetShowData);
    Listen(NOTICE_ACTIVITY_INFO_CHANGE, &HallPersonalMatchBtn::SetShowData);
    Listen(NOTICE_SHOW_WINDOW_PERSONAL_MATCH, &HallPersonalMatchBtn::AutoShowWindow);
    Listen(NOTICE_PLAY_MATCH, &HallPersonalMatchBtn::PlayWinAni);
    // Nothing clears the flag, so the flashing goes on for as long as the button lives.
    Listen(NOTICE_PLAY_LOOP, [this] { enableLoopAni = true; });
    // Stopped first, because SetShowData leaves the countdown alone when there is no entry.
    countDown->Stop();
    SetShowData();
  }

  void OnUpdate() override {
    // Time is added up only once the flag is set, so at an interval of 5 the first flash comes 5
    // seconds after the notice, not at once.
    if (!enableLoopAni || (delta += Clock::Delta()) < loopAniInterval) return;
    // Any excess is dropped: a single frame of 12 seconds gives one flash, not two.
    delta = 0;
    aniLoopEffect->Play("UIeffect_active_start_light_01");
  }

  void SetShowData() {
    data = MatchEntry::Get(KvConst::ActivityKey::personalMatch);
    // Once gone, the button stays away for the rest of the visit.
    if (!data) return SetActive(false);
    const int status = data.GetInt("status");
    const std::string ranking = data.GetString("ranking");
    labelRank->SetText(status == MatchEntry::kOpen ? "" : ranking);
    // An empty rank and "0" both mean that there is no rank to show; while the match is merely
    // open the badge is hidden whatever the rank.
    rankBadge->SetActive(status != MatchEntry::kOpen && !ranking.empty() && ranking != "0");
    MatchRankWindow::ShowTimeLeft(countDown, data.GetLong("end_time"), status == MatchEntry::kPrizeWaits);
  }

  void AutoShowWindow() {
    // Read afresh, as the queue may ask after the entry has changed. With no entry, ShowAutoWindow
    // just lets the queue go on.
    data = MatchEntry::Get(KvConst::ActivityKey::personalMatch);
    MatchEntry::ShowAutoWindow(data, "HallPersonalMatchStartWindow", "HallPersonalMatchRankWindow");
  }

  void OnCLick() {
    BIClientLog::HALL_BTN_CLICK("HallPersonalMatchBtn");
    if (!Network::IsReachable()) return ShowToast(Word::GetWord("Tips_wrongcnt"));
    // Only status 1 leads to the start window; 2, 3 and 4 all lead to the ranking.
    const bool isOpen = data.GetInt("status") == MatchEntry::kOpen;
    PopupWindow(isOpen ? "HallPersonalMatchStartWindow" : "HallPersonalMatchRankWindow");
  }

  void PlayWinAni() {
    // No flash once the match has finished, when further stars no longer count, nor when there is
    // no entry.
    if (data && data.GetInt("status") <= MatchEntry::kRunning) aniEffect->Play("UIeffect_active_start_light");
  }

  Json data;
  Ref<Text> labelRank;
  Ref<CountDownTimer> countDown;
  Ref<Animator> aniEffect, aniLoopEffect;
  Ref<Node> rankBadge;
  bool enableLoopAni = false;
  float delta = 0, loopAniInterval = 5;
};
TOVIK_COMPONENT(HallPersonalMatchBtn);

}  // namespace tovik
