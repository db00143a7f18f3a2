/*
 * Shows the crown streak in three windows: its rules, a notice for players below its first level,
 * and the bar with the three crowns. The bar window clears its nodes on opening and then either
 * shows a level at rest or plays the step up to it. The animated path first sets the resting
 * state, then moves bar and arrow back one level and lets a tween bring them forward. Positions
 * and fill values come from tables indexed by level, or by level less one where only reached
 * crowns count.
 */
#include <array>

#include "ads/analytics/bi_client_log.h"
#include "engine/ui/button.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "framework/framework.h"
#include "level_screens/level_start/hall_crown_activity_btn.h"
#include "player/activity_info/crown_helper.h"
#include "player/document/user_info_model.h"
#include "player/layers/layer_config_model.h"
#include "player/popup_queue/queued_window.h"
#include "player/running/game_running_data.h"
#include "player/words/word.h"

namespace tovik {
namespace {

constexpr int kShownEvent = 202491113;
constexpr float kFillSeconds = 1;
/// By crown level, from none to three.
constexpr std::array<float, 4> kProgress = {0, 0.15f, 0.5f, 1.0f};
// Local x of the small arrow, by the same index as `kProgress`; the two must be changed together
// or the arrow leaves the end of the bar.
constexpr std::array<float, 4> kProgressArrowPos = {-236, -195, 0, 226};
/// By the crown that was reached, from the first.
constexpr std::array<float, 3> kProgressBigArrowPos = {-198, 0, 205};

}  // namespace

/// The rules of the crown streak.
class CrownHelpWindow final : public BaseWindow {
 public:
  static constexpr std::string_view resourceFile = "prefabs/hall_prefabs/crown_help";
};
TOVIK_WINDOW(CrownHelpWindow);

/// What a player below the streak's first level sees: the level at which it begins.
class HallCrownActivityLockWindow final : public QueuedWindow {
 public:
  static constexpr std::string_view resourceFile = "prefabs/hall_prefabs/activity_Crown_Lock";

 private:
  void Bind(Binder& bind) override {
    QueuedWindow::Bind(bind);
    bind("lockText", lockText);
    bind("OnClickHelpBtn", &HallCrownActivityLockWindow::OnClickHelpBtn);
  }
  void OnClickHelpBtn() { PopupWindow<CrownHelpWindow>(); }
  void OnShow(const Args&) override {
    const int level = LayerConfigModel::Instance().GetInt("activity", "crown_reward");
    // A configured level of 0 counts as not set, and the built-in start level is shown.
    lockText->SetText(Word::Format("AC_open_stn", level ? level : HallCrownActivityBtn::kStartLevel));
  }

  Ref<Text> lockText;
};
TOVIK_WINDOW(HallCrownActivityLockWindow);

/// The streak's three crowns on a bar. Opened with the crown level just won, it fills the bar up to it and lets the
/// new crown land; it can be closed once the crown is in its place.
class HallCrownActivityWindow final : public QueuedWindow {
 public:
  static constexpr std::string_view resourceFile = "prefabs/hall_prefabs/activity_Crown";

 private:
  void Bind(Binder& bind) override;
  void OnShow(const Args& args) override;
  // The fill tween writes to the bar through `this`, so it must not run on after the window
  // closes.
  void OnClose() override { sequence.Kill(); }

  void SetShowData(int level);
  void ChangeLevelTo(int level);
  void OnClickContinueBtn();
  void OnClickCrownBtn() { PopupWindow<CrownHelpWindow>(); }

  Ref<Slider> barGreen;
  Ref<Node> progressArrow, bigArrow, aniCrown, crownParticles;
  Ref<Button> btnClose;
  std::vector<Ref<Node>> nodelight, nodeBg, nodeListCrown;
  bool isAutoShow = false;
  Tween sequence;
};
TOVIK_WINDOW(HallCrownActivityWindow);

void HallCrownActivityWindow::Bind(Binder& bind) {
  QueuedWindow::Bind(bind);
  bind("barGreen", barGreen);
  bind("progressArrow", progressArrow);
  bind("bigArrow", bigArrow);
  bind("aniCrown", aniCrown);
  bind("aniCrown/particles", crownParticles);
  bind("closeButton", btnClose);
  // Indexed by crown level less one, so the children must stand in order from the first crown to
  // the third.
  bind.Children("nodeListCrown", nodeListCrown);
  // `OnShow` goes through these and the backgrounds up to `kMaxLevel`, so the prefab needs at
  // least that many of each.
  bind.All("crownLight", nodelight);
  bind.All("crownBg", nodeBg);
  bind("OnClickCrownBtn", &HallCrownActivityWindow::OnClickCrownBtn);
  bind("OnClickContinueBtn", &HallCrownActivityWindow::OnClickContinueBtn);
}

void HallCrownActivityWindow::OnShow(const Args& args) {
  // Everything that belongs to one level is hidden first, because `SetShowData` only switches
  // nodes on for its own level and leaves the others alone.
  aniCrown->SetActive(false);
  // Only `ChangeLevelTo` locks the button, so a window at rest can be closed at once.
  btnClose->SetInteractable(true);
  for (int i = 0; i < CrownHelper::kMaxLevel; ++i) {
    nodelight[i]->SetActive(false);
    nodeBg[i]->SetActive(false);
  }
  bigArrow->SetActive(false);
  const int parked = GameRunningData::Instance().lastGameData.crownLevel;
  // An argument means that the window was opened with a level to animate; without one it shows the
  // current level.
  isAutoShow = args.Has(0);
  if (isAutoShow) {
    // If the last game's crown level was already the highest there is no step to play, so the full
    // bar is shown and "lastShowCrownCount" stays as it is.
    parked == CrownHelper::kMaxLevel ? SetShowData(CrownHelper::kMaxLevel) : ChangeLevelTo(args.Get<int>(0));
  } else {
    SetShowData(CrownHelper::Level());
  }
  BIClientLog::BI_COMMON(kShownEvent, {isAutoShow ? "is_auto" : "is_click"});
  for (const Ref<Node> crown : nodeListCrown) crown->SetActive(true);
}

void HallCrownActivityWindow::SetShowData(int level) {
  // Keeps the table lookups below in range; levels under 1 are handled apart, as they have no
  // crown at index level - 1.
  level = std::min(level, CrownHelper::kMaxLevel);
  bigArrow->SetActive(level > 0);
  if (level < 1) {
    barGreen->SetValue(0);
    return progressArrow->SetLocalX(kProgressArrowPos[0]);
  }
  // Level 2, for example, fills the bar to 0.5, puts both arrows at 0 and lights the crown at
  // index 1. Lower crowns are not lit.
  barGreen->SetValue(kProgress[level]);
  nodelight[level - 1]->SetActive(true);
  progressArrow->SetLocalX(kProgressArrowPos[level]);
  nodeBg[level - 1]->SetActive(true);
  bigArrow->SetLocalX(kProgressBigArrowPos[level - 1]);
}

void HallCrownActivityWindow::ChangeLevelTo(int level) {
  // Stays locked until the clip's callback below, so the player cannot close the window before the
  // crown has landed.
  btnClose->SetInteractable(false);
  level = std::clamp(level, 0, CrownHelper::kMaxLevel);
  // Serves both as the index of the new crown and as the level before it: for level 3, crown 2 and
  // a start from level 2. At level 0 it stays 0, so nothing moves.
  const int i = std::max(level - 1, 0);
  SetShowData(level);
  // `SetShowData` has just lit the new crown, which would give it away before the animated one
  // arrives.
  nodelight[i]->SetActive(false);

  aniCrown->SetActive(true);
  crownParticles->SetActive(false);
  aniCrown->SetPosition(nodeListCrown[i]->Position());
  bigArrow->SetLocalX(kProgressBigArrowPos[i]);
  // The clamp keeps the level to one digit, which the fixed "0" before it relies on: level 2 plays
  // "UIeffect_146_CrownUp_02".
  const std::string clip = fmt::format("UIeffect_146_CrownUp_0{}", level);
  GlobalFunc::PlayAnimtorClip(aniCrown->Get<Animator>(), clip, this, [this] {
    crownParticles->SetActive(true);
    btnClose->SetInteractable(true);
  });
  GameSetting::PlayEffect("crown_particle");

  // Takes back the end values that `SetShowData` set. For level 3 the bar runs from 0.5 to 1 and
  // the arrow from 0 to 226.
  const float from = kProgress[i];
  barGreen->SetValue(from);
  progressArrow->SetLocalX(kProgressArrowPos[i]);
  // Both tweens are joined with the same length and easing, so they start and finish together.
  sequence =
      tween::Sequence()
          .Join(tween::Value(from, kProgress[level], kFillSeconds, this,
                             [this](float value) { barGreen->SetValue(value); })
                    .SetEase(Ease::InOutCubic))
          .Join(tween::LocalMoveX(progressArrow, kProgressArrowPos[level], kFillSeconds).SetEase(Ease::InOutCubic));
  GameSetting::PlayEffect("crown_fill");

  const Json game = UserInfoModel::Instance().Game();
  // Each animated showing takes one off the count, and the save makes that last beyond this
  // session.
  game.Set("lastShowCrownCount", game.GetInt("lastShowCrownCount") - 1);
  UserInfoModel::Instance().Save();
}

void HallCrownActivityWindow::OnClickContinueBtn() {
  // After a click the player is led on to the tip window; a window that opened by itself just
  // closes.
  if (!isAutoShow) PopupWindow("HallGameTipWindow");
  Close();
}

}  // namespace tovik
