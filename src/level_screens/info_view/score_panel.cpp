/*
 * Keeps the score's ring, its stars and the row of goals in step with the level. Points arrive by
 * notification and go through UpdateProgress, which adds them to the scene's currentScore and sets
 * the ring at once or by a tween. Either way UpdateProgressAction draws the value and lights the
 * stars it has reached.
 */
#include "level_screens/info_view/score_panel.h"

#include "engine/ui/image.h"
#include "framework/constants/notices/board.h"
#include "level_screens/info_view/game_info_view.h"
#include "level_screens/level_scene/move_counter.h"
#include "rules/board/level_manager.h"
#include "rules/goals/goal_row.h"
#include "rules/level/level.h"

namespace tovik {
namespace {

/// How much of the ring is filled at the third star.
constexpr float kFillAtLastStar = 0.94f;
constexpr float kFillTime = 0.7f;
constexpr float kRingRadius = 55;
constexpr size_t kMostGoals = 4;
/// The markers are placed with this value of pi: the ring's art was laid out by it.
constexpr float kMarkerPi = 3.14f;

float MarkerRadians(float degrees) { return degrees * kMarkerPi / 180; }

}  // namespace

TOVIK_COMPONENT(ScorePanel);

void ScorePanel::OnSceneInit() { Listen(NOTICE_ADD_SCORE, &ScorePanel::OnScore); }

void ScorePanel::OnScore(int points) { UpdateProgress(static_cast<float>(points), false); }

void ScorePanel::OnGameStart() {
  After(0, [this] { UpdateUI(); });
}

void ScorePanel::UpdateUI() {
  // Must precede UpdateProgress: a target of 0 is not above the old fill, so the ring empties at
  // once instead of by a tween.
  Game().currentScore = 0;
  stopProgressUpdate = false;
  InitScoreStarPos();
  UpdateProgress(0, false);
  Game().Topic<MoveCounter>().UpdateMoves(0, false);
  LayOutGoals();
}

void ScorePanel::LayOutGoals() {
  GoalRow& row = *Game().infoView->GoalRoot;
  row.Show(Game().level->GetGoalList());
  const bool isFull = row.Items().size() == kMostGoals;
  for (const Ref<GoalItem> item : row.Items()) item->node->SetScale(isFull ? 0.7f : 0.9f);
  if (isFull) row.node->SetLocalPosition({0, -19});
}

float ScorePanel::CircleValue(float score) const {
  // With the last star at 1000 points, 500 fill 0.47 of the ring, 1000 fill 0.94, and from about
  // 1064 it is full.
  return std::min(1.f, score * kFillAtLastStar / Game().level->GetStar(kStars - 1));
}

void ScorePanel::UpdateProgress(float sub, bool ignoreAni) {
  const float target = CircleValue(Game().currentScore += sub);
  const float fill = Game().infoView->ProgressCircle->Fill();
  filling.Kill();
  // Once set, this stays until the next UpdateUI. Points still count, but the ring no longer rises
  // by a tween.
  stopProgressUpdate |= ignoreAni;
  if (ignoreAni || target <= fill) {
    UpdateProgressAction(target);
  } else if (!stopProgressUpdate) {
    filling = tween::Value(fill, target, kFillTime, this, [this](float value) { UpdateProgressAction(value); });
  }
}

void ScorePanel::UpdateProgressAction(float value) {
  GameLevelScene& game = Game();
  game.infoView->ProgressCircle->SetFill(value);
  for (int star = 0; star < kStars; ++star) {
    // The test is on the drawn fill, not the score, so a star lights when the moving ring gets
    // there. The status keeps it from being counted again on later steps.
    if (scoreStarStatus[star] || value < CircleValue(game.level->GetStar(star))) continue;
    scoreStarStatus[star] = true;
    game.infoView->scoreStarAni.at(star)->SetActive(true);
    ++game.starCount;
    if (!LevelManager::IsFinish()) GameSetting::PlayEffect(fmt::format("ui_gameplay_star{}", star + 1));
  }
}

void ScorePanel::InitScoreStarPos() {
  scoreStarStatus = {};
  const GameInfoView& view = *Game().infoView;
  for (int star = 0; star < kStars - 1; ++star) {
    const float share = Game().level->GetStar(star) / Game().level->GetStar(kStars - 1);
    // A share of 0.5 takes 170 degrees for x and 167 for y, which is about (-54, 12). The last
    // star is not moved.
    const Vec2 place = Vec2(std::cos(MarkerRadians(340 * share)), std::sin(MarkerRadians(334 * share))) * kRingRadius;
    view.scoreStarBg.at(star)->SetLocalPosition(place);
    view.scoreStarAni.at(star)->SetLocalPosition(place);
  }
  for (const Ref<Node> lit : view.scoreStarAni) lit->SetActive(false);
  Game().starCount = 0;
}

}  // namespace tovik
