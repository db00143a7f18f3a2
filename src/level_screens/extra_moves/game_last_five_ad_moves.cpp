/*
 * Offers the player extra moves in return for a rewarded advertisement. OnShow looks up the reward
 * and starts one sequence that grows the content, waits, shrinks it and closes the window. A press
 * on either button kills that sequence and takes over, so the window is driven by one tween at a
 * time. The moves go to Continues only after the window has been told to close, and only if the
 * reward callback came first.
 */
#include "ads/analytics/bi_client_log.h"
#include "ads/config/ads_config_model.h"
#include "ads/rewarded_ad.h"
#include "engine/ui/text.h"
#include "framework/constants/ad_codes.h"
#include "framework/constants/level_state.h"
#include "framework/constants/prop_codes.h"
#include "framework/framework.h"
#include "level_screens/extra_moves/continues.h"
#include "level_screens/extra_moves/game_add_moves_ani_window.h"
#include "player/words/word.h"

namespace tovik {
namespace {

constexpr char kBIName[] = "GameLastFiveADMoves";
constexpr float kShowTime = 0.8f, kHideTime = 1;
constexpr float kMascotDelay = 0.6f, kBoxDelay = 0.7f;

// Both the reward lookup and the day's count take their key from here, which keeps them on the
// same placement.
std::string_view Placement() {
  return KvConst::isInSideLevel ? KvConst::ADBtnPos::SideLevelLastFive : KvConst::ADBtnPos::MainLastFive;
}

}  // namespace

/// Offers extra moves for an advertisement when few are left. Unanswered, it leaves after the seconds that its first
/// argument names.
class GameLastFiveADMoves final : public BaseWindow {
 public:
  static constexpr std::string_view resourceFile = "prefabs/game_prefabs/pupop_moves_ad";

  void OnBackKey() override { OncloseBtnClick(); }

 private:
  void Bind(Binder& bind) override;
  void OnShow(const Args& args) override;
  void OnClose() override;

  Tween Shrink() { return tween::Scale(content, 0.f, kHideTime).SetEase(Ease::InBack); }
  void OnADClick();
  void OnPlayAdSuccess();
  void OnPlayAdFail();
  void OnAdClose();
  void OncloseBtnClick();

  Ref<Node> content, BoxAnimator;
  Ref<Animator> tovikAnimation;
  Ref<Text> As_3Movesleft, Ads_3moves, Ads_add3moves;
  Tween action;
  /// An advertisement is playing, so the window waits for its end.
  bool isAdPlay = false;
  int stayTime = 0;
  std::map<int, int> rewardInfo;
  int AddMoves = 0;
  /// The advertisement was watched to its end.
  bool isCompleted = false;
  /// The close button has been pressed.
  bool isClosing = false;
};

TOVIK_WINDOW(GameLastFiveADMoves);

void GameLastFiveADMoves::Bind(Binder& bind) {
  BaseWindow::Bind(bind);
  bind("content", content);
  bind("BoxAnimator", BoxAnimator);
  bind("tovik", tovikAnimation);
  bind("As_3Movesleft", As_3Movesleft);
  bind("Ads_3moves", Ads_3moves);
  bind("watch/label", Ads_add3moves);
  bind("OnADClick", &GameLastFiveADMoves::OnADClick);
  bind("OncloseBtnClick", &GameLastFiveADMoves::OncloseBtnClick);
}

void GameLastFiveADMoves::OnShow(const Args& args) {
  rewardInfo = GlobalFunc::GetAdReward(Placement());
  // A reward without moves gets an entry of 0 here, so the labels would then read +0.
  AddMoves = rewardInfo[KvConst::PROP_ID::MOVES];
  As_3Movesleft->SetText(fmt::format("+{}", AddMoves));
  Ads_3moves->SetText(Word::Format("Ads_3moves", AddMoves));
  Ads_add3moves->SetText(Word::Format("Ads_add3moves", AddMoves));

  // Without an argument the member keeps its value, 0 in a new window, and the content shrinks as
  // soon as it has grown.
  stayTime = args.GetOr(0, stayTime);
  content->SetScale(0);
  action.Kill();
  // Left alone with a first argument of 5, the window closes after 0.8 + 5 + 1 = 6.8 seconds.
  action = tween::Sequence()
               .Append(tween::Scale(content, 1.f, kShowTime).SetEase(Ease::OutBack))
               .AppendCallback(this, [] { GameSetting::PlayEffect("UI_pupop_appear_01"); })
               .AppendInterval(static_cast<float>(stayTime))
               .Append(Shrink())
               .OnComplete(this, [this] {
                 if (!isAdPlay) Close();
               });
  // These two timers are not part of the sequence, so killing it does not stop them.
  After(kMascotDelay, [this] { tovikAnimation->Play("Animation_lastfive2"); });
  After(kBoxDelay, [this] { BoxAnimator->SetActive(true); });
  BIClientLog::REWARD_AD_BUTTON_SHOW(kBIName);
}

void GameLastFiveADMoves::OnADClick() {
  if (isAdPlay || isClosing) return;
  // Without this the sequence would go on to shrink the content while the advertisement plays.
  action.Kill();
  // It may have been caught on its way in or out.
  content->SetScale(1);
  isAdPlay = RewardedAd{.window = kBIName,
                        .onReward =
                            [this] {
                              // The order matters: OnAdClose reads the flag that OnPlayAdSuccess
                              // sets.
                              OnPlayAdSuccess();
                              OnAdClose();
                            },
                        .onSkip = [this] { OnAdClose(); },
                        .onFail = [this] { OnPlayAdFail(); }}
                 .Play(this);
  BIClientLog::REWARD_AD_BUTTON_CLICK(kBIName, openTime);
}

void GameLastFiveADMoves::OnPlayAdSuccess() { isCompleted = true; }

void GameLastFiveADMoves::OnPlayAdFail() {
  // The video has shown its toast and recorded its failure.
  Close();
}

void GameLastFiveADMoves::OnAdClose() {
  // Watched or not, it counts against the day's cap.
  GetModel<AdsConfigModel>().AddIncentiveUseTime(Placement());
  Close();
  // Clearing the flag while reading it keeps one advertisement from paying twice. A skipped one
  // leaves it false and gives nothing.
  if (std::exchange(isCompleted, false)) Continues::Resume({AddMoves, false});
}

void GameLastFiveADMoves::OncloseBtnClick() {
  // The flag is set only when no advertisement is playing, so a press during one does not block
  // later presses.
  if (isAdPlay || std::exchange(isClosing, true)) return;
  action.Kill();
  action = Shrink().OnComplete(this, [this] { Close(); });
}

void GameLastFiveADMoves::OnClose() {
  action.Kill();
  // isCompleted is left alone, because OnAdClose still reads it after calling Close.
  isAdPlay = isClosing = false;
  BIClientLog::REWARD_NOAD_BUTTON_CLICK(kBIName, "close_btn");
}

}  // namespace tovik
