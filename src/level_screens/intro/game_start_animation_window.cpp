/*
 * Slides the goal banner in, holds it for longer while a video is on offer, and ends by sending
 * the notice that starts play. `Open` parks the banner and sets a timer for `Init`, which reads
 * the reward and starts `Run`. The end of the wait or the close button leads to `SlideOut`, while
 * the answers of the video send the notice without it. All of them share `isClickAd`: once it is
 * set, the buttons and the end of the wait do nothing more.
 */
#include "level_screens/intro/game_start_animation_window.h"

#include "ads/analytics/bi_client_log.h"
#include "ads/rewarded_ad.h"
#include "engine/render/screen.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "framework/constants/ad_codes.h"
#include "framework/constants/level_state.h"
#include "framework/constants/notices/play.h"
#include "framework/constants/prop_codes.h"
#include "framework/framework.h"
#include "player/words/word.h"
#include "rules/goals/goal_row.h"

namespace tovik {
namespace {

constexpr char kAdWindow[] = "start_animation";
constexpr int kMovesProp = KvConst::PROP_ID::MOVES, kDefaultMoves = 2;
// The shade is an alpha of about 0.27.
constexpr float kShade = 70 / 255.f, kShadeFadeTime = 0.1f;
/// The first is counted from `Open`, the others from `Init`.
constexpr float kStartAt = 0.2f, kSlideInAt = 0.5f, kWaveAt = 1.2f, kEndAt = 2.233f;

const char* Placement() {
  return KvConst::isInSideLevel ? KvConst::ADBtnPos::SideLevelFirstMove : KvConst::ADBtnPos::MainFirstMove;
}

/// The seconds for which the offer waits; 0 when there is none.
int OfferTime() {
  // The offer is asked about first, so the waiting time is read only for a placement that has a
  // video to show.
  if (!RewardedAd::IsOffered(Placement())) return 0;
  return GetModelData(ModelName::kAdsConfig).GetInt("displayConfig", "FirstMoveConfig", Placement(), "hold_time");
}

// On a screen 1080 wide this is 540 + 500 = 1040. The banner starts at minus that value, rests at
// 0 and leaves at plus that value.
float OffScreen() { return Screen::Width() / 2 + 500; }

// Without a grant the notice still goes out and play still starts; the body just tells the
// listeners that there are no extra moves.
void StartPlay(std::optional<std::map<int, int>> grant = std::nullopt) {
  SendNotification(NOTICE_STAET_ANI_FINISH, std::move(grant));
}

}  // namespace

TOVIK_COMPONENT(GameStartAnimationWindow);

void GameStartAnimationWindow::Bind(Binder& bind) {
  ViewComponent::Bind(bind);
  bind("adObj", adObj);
  bind("startObj", startObj);
  bind("movesText", movesText);
  bind("adsBtn/label", movesBtnText);
  bind("StartAnimationImage", StartAnimationImage);
  bind("goals", goals);
  bind("tovik", tovikAnimation);
  bind("inTime", inTime);
  bind("outTime", outTime);
  bind("OnClickCloseBtn", &GameStartAnimationWindow::OnClickCloseBtn);
  bind("OnClickAdsBtn", &GameStartAnimationWindow::OnClickAdsBtn);
}

void GameStartAnimationWindow::Open(const std::vector<LevelGoal>& levelGoals) {
  SetActive(true);
  Park();
  goals->Show(levelGoals);
  // It leaves whoever sends the notice, so that the intro can be skipped and play still starts only once.
  Listen(NOTICE_STAET_ANI_FINISH, [this] { SetActive(false); });
  // The timer is kept so that `Halt` can cancel it. If `Init` were called directly first, a timer
  // left running would start the whole animation over.
  startDelay = After(kStartAt, [this] { Init(); });
}

// Nothing may run on once the banner is hidden: a `SlideOut` left alive would send the notice a
// second time. Clearing `instance` is also what makes `GameLevelScene::IsIntroShowing` answer
// false.
void GameStartAnimationWindow::OnDisable() {
  Halt();
  RemoveAllLister();
  instance = nullptr;
}

// The tweens are killed by their targets, because the routines start them and then only wait out
// their time.
void GameStartAnimationWindow::Halt() {
  startDelay.Cancel();
  StopRoutines();
  tween::Kill(startObj);
  tween::Kill(StartAnimationImage);
}

// Stops everything before it places the banner, since a slide still under way would carry the
// banner off its starting point again.
void GameStartAnimationWindow::Park() {
  Halt();
  StartAnimationImage->SetAlpha(kShade);
  startObj->SetLocalX(-OffScreen());
}

void GameStartAnimationWindow::Init(const Args&) {
  Park();
  // A new run opens the offer again, whatever the last one ended with.
  isClickAd = false;
  const std::map<int, int> reward = GlobalFunc::GetAdReward(Placement());
  // A reward without moves for this placement falls back to 2, and the same number is shown in
  // both texts and granted after the video.
  addMovesCount = reward.contains(kMovesProp) ? reward.at(kMovesProp) : kDefaultMoves;
  movesText->SetText(Word::Format("Add_moves", addMovesCount));
  movesBtnText->SetText(Word::Format("Add_moves_but", addMovesCount));

  const int waitAdTime = OfferTime();
  adObj->SetActive(waitAdTime > 0);
  if (waitAdTime > 0) BIClientLog::REWARD_AD_BUTTON_SHOW(kAdWindow);
  StartRoutine(Run(waitAdTime));
}

// The waits add up to times since `Init`: 0.5 s to the slide, 1.2 s to the wave and 2.233 s to the
// exit. An offer of 5 s moves the exit to 7.233 s. A negative offer time counts as 0, just as
// `Init` hides the offer for it.
Routine GameStartAnimationWindow::Run(int waitAdTime) {
  co_await Wait::Seconds(kSlideInAt);
  tween::LocalMoveX(startObj, 0, inTime).SetEase(Ease::OutBack);
  tovikAnimation->Play("Animation_start_tovik_start");
  GameSetting::PlayEffect("UI_pupop_appear");
  co_await Wait::Seconds(kWaveAt - kSlideInAt);
  tovikAnimation->Play("Animation_start_tovik");
  tovikAnimation->Queue("idle");
  co_await Wait::Seconds(kEndAt - kWaveAt + std::max(waitAdTime, 0));
  // While a video is playing the flag is already set, so the end of the wait leaves the finish to
  // the video's answer.
  if (!std::exchange(isClickAd, true)) StartRoutine(SlideOut());
}

// The notice comes last, so play begins only after the banner has left and the shade has faded:
// 0.6 + 0.1 = 0.7 s with the default `outTime`.
Routine GameStartAnimationWindow::SlideOut() {
  tovikAnimation->Play("Animation_start_tovik_end");
  tween::LocalMoveX(startObj, OffScreen(), outTime).SetEase(Ease::InBack);
  co_await Wait::Seconds(outTime);
  tween::Fade(StartAnimationImage, 0, kShadeFadeTime);
  co_await Wait::Seconds(kShadeFadeTime);
  StartPlay();
}

void GameStartAnimationWindow::OnClickCloseBtn() {
  if (std::exchange(isClickAd, true)) return;
  // Stops `Run`, which would otherwise go on playing its animations, and the slide in, which would
  // pull against the slide out.
  Halt();
  StartRoutine(SlideOut());
}

void GameStartAnimationWindow::OnClickAdsBtn() {
  // A video begun while the banner leaves would end after play has started.
  if (isClickAd) return;
  // The flag takes the answer of `Play`. If that is false, the offer stays open: the close button
  // still works and the wait in `Run` still ends the banner.
  isClickAd = RewardedAd{.window = kAdWindow,
                         .placement = Placement(),
                         .onReward = [this] { OnPlayAdSuccess(); },
                         .onSkip = [this] { OnPlayAdClose(); },
                         .onFail = [this] { OnPlayAdFail(); },
                         .toastsOnFail = false}
                  .Play(this);
  BIClientLog::REWARD_AD_BUTTON_CLICK("start_animation_ClickAD", "0");
}

void GameStartAnimationWindow::OnPlayAdSuccess() { StartPlay(std::map<int, int>{{kMovesProp, addMovesCount}}); }

void GameStartAnimationWindow::OnPlayAdFail() {
  // The video has recorded its failure.
  StartPlay();
}

void GameStartAnimationWindow::OnPlayAdClose() {
  StartPlay();
  BIClientLog::PLAY_AD_FAIL(kAdWindow);
}

}  // namespace tovik
