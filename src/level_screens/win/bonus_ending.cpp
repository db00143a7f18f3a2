/*
 * Plays out the moves left after a win in two stages. `AwareStep` spreads the conversions over
 * time; each pays its move and swaps a cube for a bomb, and the last one to finish starts
 * `UseAllItems`, which builds the queue that `FireNext` works through. Three counters run apart:
 * moves not yet paid, moves not yet a bomb, and conversions not yet ended. The stages advance on
 * timers kept in one list, so `Stop` can break off at any point and pay what is still owed.
 * `CalScoreWhenForceEndAni` relies on that payment and adds only the estimated blasts.
 */
#include "level_screens/win/bonus_ending.h"

#include "ads/analytics/bi_client_log.h"
#include "board/boosters/rocket.h"
#include "framework/constants/notices/board.h"
#include "level_screens/info_view/score_panel.h"
#include "level_screens/level_scene/end_of_turn.h"
#include "level_screens/level_scene/move_counter.h"
#include "rules/board/level_manager.h"
#include "rules/resources/shape_factory.h"

namespace tovik {
namespace {

constexpr float kConversionInterval = 0.2f, kShrinkTime = 0.1f, kGrowTime = 0.25f, kSmallScale = 0.2f;
/// For the points of the moves that found no cube.
constexpr float kLumpSumDelay = 1;
constexpr float kFireInterval = 0.5f, kRetryInterval = 0.02f, kEndDelay = 2;

/// How many cubes a rocket clears.
int RocketReach(bool isVertical) { return (isVertical ? LevelManager::gridHeight : LevelManager::gridWidth) - 1; }

int PointsPerCube() { return Const::SCORE_CONFIG.at(Const::LOCK_BUBBLE); }

// A rocket counts the cells of its line but its own: on a board 9 wide, a horizontal one counts 8
// cubes. A bomb counts 8 wherever it lies, even at the board's edge.
int EstimateBlast(Ref<Shape> booster) {
  constexpr int kBombReach = 8, kColors = 6;
  if (const Ref<Rocket> rocket = booster.As<Rocket>()) {
    return PointsPerCube() * RocketReach(rocket->direction == Rocket::Direction::Verticle);
  }
  if (booster->typeBit == Const::ITEM_BOMB) return PointsPerCube() * kBombReach;
  return LevelManager::gridWidth * LevelManager::gridHeight / kColors;
}

}  // namespace

TOVIK_COMPONENT(BonusEnding);

void BonusEnding::OnSceneInit() { Listen(NOTICE_HINDER_CREATE_ITEM, &BonusEnding::AddRemoveShape); }

// Outside the bonus such an item is an ordinary part of the board and is not queued.
void BonusEnding::AddRemoveShape(Ref<Shape> item) {
  if (isRunning) removedShapes.push_back(item);
}

void BonusEnding::OnGameStart() {
  CancelTimers();
  removedShapes.clear();
  finalMove = unpaidMoves = conversions = 0;
}

// Timers made here are the ones that `CancelTimers` can stop.
void BonusEnding::Schedule(float seconds, Action action) { timers.push_back(After(seconds, std::move(action))); }

// Clearing `isRunning` matters beyond the timers: a shrink already under way still ends with its
// bomb, and the flag keeps it from starting `UseAllItems` afterwards.
void BonusEnding::CancelTimers() {
  isRunning = false;
  for (const Timer& timer : std::exchange(timers, {})) timer.Cancel();
}

void BonusEnding::AwareStep(int num, Milestones actions) {
  milestones = std::move(actions);
  isRunning = true;
  LevelManager::ClearGroup();
  finalMove = unpaidMoves = num;
  for (conversions = 0; conversions < num; ++conversions) {
    const float delay = static_cast<float>(conversions) * kConversionInterval;
    const Ref<Slot> cell = LevelManager::GetRandomNormalCubeInMap();
    if (!cell) {
      Schedule(delay + kLumpSumDelay, [this] { PayMoves(unpaidMoves); });
      break;
    }
    Schedule(delay, [this, cell] { Convert(cell); });
  }
  if (conversions == 0) UseAllItems();
}

// Lowers the debt before it adds the score. A count of 0 adds nothing, which lets `Stop` run more
// than once; 2 moves give 4000 points.
void BonusEnding::PayMoves(int count) {
  unpaidMoves -= count;
  if (count > 0) LevelManager::AddScore(count * kMoveScore);
}

// The move is paid before the cube is looked at, so it counts even if the cell no longer holds
// one.
void BonusEnding::Convert(Ref<Slot> cell) {
  PayMoves(1);
  // Moves that found no cube are paid without counting down.
  Game().Topic<MoveCounter>().MoveText()->SetText(unpaidMoves);
  GameSetting::PlayEffect("remaining_throw");
  const ShapeLease cube = cell->IsBall() ? cell->shape : nullptr;
  if (cube) tween::Scale(cube->node, kSmallScale, kShrinkTime);
  // Not among `timers`: a cube that has begun to shrink must not stay small.
  LevelManager::After(kShrinkTime, [self = Ref(this), cube] {
    const bool isThere = static_cast<bool>(cube);
    if (isThere) self->PlaceBomb(cube->slot);
    // Each conversion counts down here, with or without a bomb, or the firing would never start.
    // Only the last one goes on.
    if (--self->conversions > 0 || !self->isRunning) return;
    if (isThere) self->milestones.onAllPlaced();
    self->UseAllItems();
  });
}

void BonusEnding::PlaceBomb(Ref<Slot> cell) {
  // The shrink tween belongs to the cube that is about to be replaced.
  tween::Kill(cell->shape->node);
  cell->ReplaceShape(Const::ITEM_BOMB);
  const Ref<Shape> bomb = cell->shape;
  bomb->isMix = true;
  bomb->node->SetScale(kSmallScale);
  bomb->SetAllChildLayer(RenderLayer::Hinder);
  tween::Scale(bomb->node, 1, kGrowTime).SetEase(Ease::OutBack, 3);
  bomb->Later(kGrowTime, [bomb] { bomb->SetAllChildLayer(RenderLayer::Default); });
  // Falls a shrink time later than `unpaidMoves`: while the cube shrinks, the move is already paid
  // but not yet a bomb.
  --finalMove;
  removedShapes.push_back(bomb);

  if (!LevelManager::IsFinish()) GameSetting::PlayEffect("remaining_place");
  ShapeFactory::CreateEffectAt("effect_hj_cs", 1, cell->Position());
}

// The bombs and the items left by barrels come first, then what the board holds, each group sorted
// by itself. A booster may appear in both groups; `FireNext` drops an entry whose lease is empty.
void BonusEnding::UseAllItems() {
  std::vector<ShapeLease> placed(removedShapes.begin(), removedShapes.end());
  std::vector<ShapeLease> onBoard;
  for (const Ref<Shape> booster : LevelManager::GetAllItemsInMap()) onBoard.push_back(booster);
  SortTopLeftFirst(placed);
  SortTopLeftFirst(onBoard);
  removedShapes.assign(placed.begin(), placed.end());
  removedShapes.insert(removedShapes.end(), onBoard.begin(), onBoard.end());

  if (removedShapes.empty()) return milestones.onNothingToFire();
  Schedule(kFireInterval, [this] { FireNext(); });
}

// Fires one booster per call and schedules the next call itself.
void BonusEnding::FireNext() {
  if (removedShapes.empty()) return Schedule(kEndDelay, [] { SendNotification(NOTICE_FALL_FINISH); });

  ShapeLease next;
  // Skips empty leases. The entry taken is popped as well, so one that has to wait must be put
  // back.
  for (; !next && !removedShapes.empty(); removedShapes.pop_front()) next = removedShapes.front();
  const bool mustWait = next && (next->isFalling || next->isUsing);
  // Scheduled before the hit, so that if the hit leads to `Stop`, this timer is already in the
  // list and is cancelled too.
  Schedule(mustWait ? kRetryInterval : kFireInterval, [this] { FireNext(); });
  if (mustWait) {
    // A booster that is falling or in use goes to the back, so the others get their turn, and the
    // next try follows after 0.02 seconds instead of 0.5.
    removedShapes.push_back(next);
  } else if (next) {
    LevelManager::TryUseShape(next->slot, {.kind = HitKind::ITEM, .bySlot = next->slot});
  }
}

// The timers go first, so that a pending lump sum cannot pay the same moves again. A second call
// finds `unpaidMoves` at 0 and adds no score.
void BonusEnding::Stop() {
  CancelTimers();
  Game().moveCount = 0;
  PayMoves(unpaidMoves);
  for (const Ref<Slot> cell : LevelManager::slots) cell->SetUpdateState(false);
}

void BonusEnding::CalScoreWhenForceEndAni() {
  BIClientLog::LEVEL_TAP_TO_SKIP(finalMove);
  int points = 0;
  for (const Ref<Shape> booster : LevelManager::GetAllItemsInMap()) {
    points += booster->GetScore() + EstimateBlast(booster);
  }
  // Only moves that never became a bomb are counted here; the placed bombs are on the board and
  // belong to the loop above.
  for (int move = 0; move < finalMove; ++move) {
    points += Const::SCORE_CONFIG.at(Const::ITEM_ROCKET) + PointsPerCube() * RocketReach(Random().Int(2) == 1);
  }
  Game().Topic<EndOfTurn>().Enter(TurnPhase::Skipped);
  Game().Topic<ScorePanel>().UpdateProgress(static_cast<float>(points), true);
}

}  // namespace tovik
