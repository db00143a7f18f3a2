/*
 * Receives the moves granted after a level ran out of them and puts the level back into play.
 * Three notices lead here: a plain continue, a sale and a grant that may carry moves alone. The
 * continues pass through Reopen, which raises the continue count, releases the board and adds the
 * moves. AddBooster then blocks the board again and schedules the placements one by one, and the
 * last of them arranges the release.
 */
#include "level_screens/extra_moves/extra_moves.h"

#include "board/boosters/booster_reports.h"
#include "framework/constants/notices/play.h"
#include "level_screens/extra_moves/booster_placer.h"
#include "level_screens/extra_moves/continues.h"
#include "level_screens/fail/fail_sequence.h"
#include "level_screens/level_scene/end_of_turn.h"
#include "level_screens/level_scene/move_counter.h"
#include "player/document/user_info_model.h"
#include "player/lucky_spin/lucky_spin_moves_model.h"
#include "rules/board/fall_manager.h"
#include "rules/board/level_manager.h"

namespace tovik {
namespace {

/// The sale brings the boosters of the third continue.
constexpr int kSaleStep = 3;

/// The table is the server's, so neither its ids nor its counts are trusted.
void TakeWheelBoosters(std::vector<int>& boosters) {
  // The exchange empties the model's dictionary as it is read, so a reward from the wheel is
  // placed only once.
  for (const auto& [id, count] : std::exchange(LuckySpinMovesModel::Instance().defaultRewardDic, {})) {
    if (!BoosterPlacer::IsBooster(id)) continue;
    // The count is held between 0 and the number of slots, so a negative one adds nothing and a
    // huge one cannot flood the list.
    boosters.insert(boosters.end(), std::clamp(count, 0, static_cast<int>(LevelManager::slots.size())), id);
  }
}

}  // namespace

TOVIK_COMPONENT(ExtraMoves);

void ExtraMoves::OnSceneInit() {
  Listen(NOTICE_ADD_CHANGE, &ExtraMoves::AddMovesCount);
  Listen(NOTICE_ADD_CHANGE_BY_SALE, &ExtraMoves::AddMovesCountBySale);
  Listen(NOTICE_ADD_CHANGE_ONLY, &ExtraMoves::AddMovesCountOnly);
}

void ExtraMoves::AddMovesCount(int count) {
  if (!RestartFalls() || !Reopen(count)) return;
  ++coinCount;
  // Reopen has already raised resurgentCount, so this continue is included in it.
  AddBooster(Game().resurgentCount);
}

void ExtraMoves::AddMovesCountBySale() {
  // The sale asks for step 3, which AddBooster turns into two earlier continues: a rocket and a
  // bomb.
  if (RestartFalls() && Reopen(Continues::kMoves)) AddBooster(kSaleStep);
}

void ExtraMoves::AddMovesCountOnly(const Json& grant) {
  // Without addFailNum the grant is not a continue: the moves are added, and neither the count nor
  // the phase of the level changes.
  if (!grant.GetBool("addFailNum")) return Game().Topic<MoveCounter>().UpdateMoves(grant.GetInt("count"), true);
  if (!Reopen(grant.GetInt("count"))) return;
  ++adCount;
  // The 0 becomes -1 in AddBooster and is raised to step 0 by the table, which holds no boosters.
  // Only those from the wheel are placed.
  if (grant.GetBool("addSpinBooster")) AddBooster(0);
}

bool ExtraMoves::RestartFalls() {
  if (Game().Topic<FailSequence>().HasGivenUp()) return false;
  UserInfoModel::Instance().Game().Set("iswin", false);
  FallManager::StartRunning();
  return true;
}

bool ExtraMoves::Reopen(int moves) {
  GameLevelScene& game = Game();
  if (game.Topic<FailSequence>().HasGivenUp()) return false;
  // The count stops at 5, since AddBooster subtracts 1 and step 4 is the last in the table.
  game.resurgentCount = std::min(game.resurgentCount + 1, Continues::kLastStep + 1);
  game.Topic<EndOfTurn>().Enter(TurnPhase::Playing);
  game.Topic<BoosterPlacer>().ReleaseBoard();
  game.Topic<MoveCounter>().UpdateMoves(moves, true);
  return true;
}

void ExtraMoves::AddBooster(int resurgentCount) {
  if (Game().isRobotPlaying) return;
  // The count includes this continue, and the table counts those before it.
  std::vector<int> boosters = Continues::Boosters(resurgentCount - 1);
  TakeWheelBoosters(boosters);
  if (!boosters.empty()) {
    FallManager::BlockMove("extra boosters");
    Game().enableForShuffle = false;
  }
  for (size_t i = 0; i < boosters.size(); ++i) {
    // Placements start after 0.1 s, 0.48 s, 0.86 s and so on. A drop takes 0.68 s, so the next one
    // begins before it ends.
    After(BoosterPlacer::kFirstDelay + static_cast<float>(i) * BoosterPlacer::kInterval,
          [this, booster = boosters[i], isLast = i + 1 == boosters.size()] { Place(booster, isLast); });
  }
  UserInfoModel::Instance().Save();
}

void ExtraMoves::Place(int booster, bool isLast) {
  BoosterPlacer& placer = Game().Topic<BoosterPlacer>();
  // The cube is picked when its turn comes and not in advance, because earlier boosters have
  // changed the board by then.
  const Ref<Slot> cell = LevelManager::GetRandomNormalCubeInMap();
  if (!cell) return placer.ReleaseBoardAfter(BoosterPlacer::kReleaseWithoutCube);
  placer.ChangeShape(cell, booster, true);
  BoosterReports::CountMadeForChallenge(booster, *cell);
  if (isLast) placer.ReleaseBoardAfter(BoosterPlacer::kReleaseAfterLast);
}

}  // namespace tovik
