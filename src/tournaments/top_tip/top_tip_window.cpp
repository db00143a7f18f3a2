/*
 * Slides a banner in, keeps it for a moment, slides it out and moves on to the next one. OnShow
 * picks one of three layouts by kind, lets the matching Show method fill it and starts the stay
 * timer. OnClickReturnBtn ends the stay, and Complete then either closes the window or asks the
 * task helper for the next banner. As the same window and nodes serve successive banners, tweens
 * and the timer are stopped before they are started anew, and closing empties the helper's queue.
 */
#include "tournaments/top_tip/top_tip_window.h"

#include "ads/analytics/bi_client_log.h"
#include "framework/constants/activity_codes.h"
#include "framework/constants/kv_const.h"
#include "framework/framework.h"
#include "framework/screen/camera_helper.h"
#include "player/activity_info/activity_info_model.h"
#include "player/medal_match/medal_match_config_model.h"
#include "player/popup_queue/top_tip_window_task_helper.h"
#include "player/tasks/hall_task_model.h"
#include "player/tasks/task_look.h"
#include "player/words/word.h"

namespace tovik {
namespace {

// Local heights of the banner, with larger values further up. A normal banner travels from 200
// down to 40, and a win banner down to -120.
constexpr float kHiddenY = 200, kShownY = 40, kTabletShownY = 155, kWinY = -120;
constexpr float kSlideSeconds = 1;
/// From the start of the slide in.
constexpr float kStaySeconds = 3;
constexpr float kScoreDelay = 1.75f, kScoreFadeSeconds = 0.75f;
constexpr int kMedalEvent = 202491140;

// Medals count from 1, so an attempt of 0 gives medal 1 and a very high one gives the last medal.
// The callers index arrays with medal - 1 and rely on this range.
int MedalOf(int attempt) { return std::clamp(attempt, 1, MedalMatchConfigModel::kMedals); }

}  // namespace

TOVIK_WINDOW(TopTipWindow);

void TopTipWindow::Bind(Binder& bind) {
  BaseWindow::Bind(bind);
  bind("tip", tip);
  bind("taskCell", taskCell);
  bind("taskExplainText", taskExplainText);
  bind("taskExplainNumText", taskExplainNumText);
  bind("taskCell/icon", taskIcon);
  bind("medalEnterCell", medalEnterCell);
  bind("medalIcon", medalIcon);
  bind("medalText", medalText);
  bind("medalWinCell", medalWinCell);
  bind("medalWinIcon", medalWinIcon);
  bind("medalWinCell/title", medalWinText);
  bind("medalWinScore", medalWinScore);
  bind("scoreFlag/scoreBg", scoreBg);
  bind("scoreFlag/flag", flag);
}

void TopTipWindow::OnShow(const Args& args) {
  using namespace KvConst::TopTipWindowType;
  const std::string kind = args.Get<std::string>(0);
  // Exactly one cell is active for a known kind. The second argument is read only after the kind
  // is known, because it is a string for a task and a number for a medal.
  taskCell->SetActive(kind == TaskFinish);
  medalEnterCell->SetActive(kind == MedalMatchEnterGame);
  medalWinCell->SetActive(kind == MedalMatchWin);
  if (kind == TaskFinish) ShowTask(args.Get<std::string>(1));
  if (kind == MedalMatchEnterGame) ShowAttempt(MedalOf(args.Get<int>(1)));
  if (kind == MedalMatchWin) ShowWin(MedalOf(args.Get<int>(1)));

  // A slide left from the previous banner is stopped before the position is reset, or the two
  // would both move the node.
  tween::Kill(tip);
  tip->SetLocalY(kHiddenY);
  const float shownY = kind == MedalMatchWin ? kWinY : CameraHelper::IsIpad() ? kTabletShownY : kShownY;
  tween::LocalMoveY(tip, shownY, kSlideSeconds).SetEase(Ease::OutBack);
  timer.Cancel();
  // The stay includes the one-second slide in, so the banner rests for about two seconds.
  timer = After(kStaySeconds, [this] { OnClickReturnBtn(); });
}

void TopTipWindow::ShowTask(const std::string& type) {
  const int target = HallTaskModel::Instance().GetTaskMaxCount(type);
  taskExplainText->SetText(TaskLook::Description(type, target));
  // The task has been reached, so the target stands for both the progress and the goal, as in 5 of
  // 5.
  taskExplainNumText->SetText(Format(KvConst::NumBlackWord, target, target));
  const auto image = KvConst::TaskToImage.find(type);
  // A type listed in the map takes its icon by index, and any other type falls back to TaskLook's
  // choice.
  taskIcon->SetSprite(image != KvConst::TaskToImage.end() ? taskIconSprites.at(image->second) : TaskLook::Icon(type));
  GameSetting::PlayEffect("UI_pupop_appear_02");
}

void TopTipWindow::ShowAttempt(int medal) {
  medalIcon->SetSprite(TopTipWindow::medalIconSprites.at(medal - 1));
  medalText->SetText(Word::GetWord(fmt::format("mc_win{}", medal)));
  GameSetting::PlayEffect("UI_pupop_appear_02");
}

void TopTipWindow::ShowWin(int medal) {
  const std::string score = MedalMatchConfigModel::Instance().ScoreConfig().GetString(medal - 1);
  medalWinIcon->SetSprite(TopTipWindow::medalIconSprites.at(medal - 1));
  medalWinText->SetText(Word::GetWord(fmt::format("flag{}", medal)));
  medalWinScore->SetText(score);
  GameSetting::PlayEffect("stg_kel_vorin_end_game_offer_accepted");
  // The fade of an earlier win is stopped first, so that it cannot raise the alpha that is set to
  // 0 here.
  for (const Ref<Graphic> part : {Ref<Graphic>(scoreBg), Ref<Graphic>(flag), Ref<Graphic>(medalWinScore)}) {
    tween::Kill(part);
    part->SetAlpha(0);
    tween::Fade(part, 1, kScoreFadeSeconds).SetDelay(kScoreDelay);
  }
  const Json league = ActivityInfoModel::Instance().GetData(KvConst::ActivityKey::leagueMatch);
  BIClientLog::BI_COMMON(kMedalEvent, {league.GetString("sn"), score});
}

void TopTipWindow::OnClickReturnBtn() {
  // The slide out can be asked for before the stay is over, and a timer left running would start
  // it a second time.
  timer.Cancel();
  tween::Kill(tip);
  tween::LocalMoveY(tip, kHiddenY, kSlideSeconds).SetEase(Ease::InBack).OnComplete(this, [this] { Complete(); });
}

// Reached when the banner is fully out. The window stays open between queued banners and closes
// only when the queue is empty.
void TopTipWindow::Complete() {
  if (TopTipWindowTaskHelper::IsEmpty()) {
    Close();
  } else {
    TopTipWindowTaskHelper::DoNext(true);
  }
}

void TopTipWindow::OnClose() {
  tween::Kill(tip);
  TopTipWindowTaskHelper::ClearAllTask();
}

void TopTipWindow::OnDestroy() {
  // A scene switch destroys windows without closing them.
  if (IsShow()) OnClose();
  BaseWindow::OnDestroy();
}

}  // namespace tovik
