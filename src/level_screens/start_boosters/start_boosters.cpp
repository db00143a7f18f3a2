/*
 * Turns grants, crown level and chosen boosters into changes on the board, spread over time.
 * UseAdProp runs at the start of play and handles the grant, then hands over to UseBooster, which
 * queues the crown and chosen boosters and lets Place put them down one by one. Two things keep
 * the board blocked: a counter of timed holds and the placing flag. OnUpdate renews the block
 * while either is set, and TryRelease gives the board back only when both are clear. Tutorial
 * levels skip the delays and the blocking.
 */
#include "level_screens/start_boosters/start_boosters.h"

#include "ads/analytics/bi_client_log.h"
#include "board/boosters/booster_reports.h"
#include "engine/ui/text.h"
#include "framework/constants/level_state.h"
#include "framework/constants/prop_codes.h"
#include "level_screens/extra_moves/booster_placer.h"
#include "level_screens/info_view/score_panel.h"
#include "level_screens/level_scene/move_counter.h"
#include "level_screens/start_boosters/ad_prop_ctrl.h"
#include "player/hall_facade/hall_facade.h"
#include "player/props/prop_helper.h"
#include "player/running/game_running_data.h"
#include "rules/board/fall_manager.h"
#include "rules/board/level_manager.h"
#include "rules/resources/shape_factory.h"

namespace tovik {
namespace {

constexpr int kHighestCrown = 3;
constexpr int kMostOfOneBooster = 9;
constexpr float kCountUpTime = 0.3f;
/// The chosen boosters follow this long after granted moves, or after the last granted booster has set off.
constexpr float kAfterMoves = 1, kAfterFlights = 2;
constexpr float kFlightInterval = 1;

/// Each booster as often as its count says; other props are left out.
std::vector<int> BoosterList(const std::map<int, int>& counts) {
  std::vector<int> list;
  for (const auto [id, count] : counts) {
    // A count of 12 adds the booster nine times, and a negative count adds none.
    if (BoosterPlacer::IsBooster(id)) list.insert(list.end(), std::clamp(count, 0, kMostOfOneBooster), id);
  }
  return list;
}

Vec3 FlightStart(int index, int count) {
  constexpr std::array kColumns{0.f, 0.5f, -0.5f};
  // A single booster starts in column 0.5. Several cycle through the three columns, each half a
  // unit higher than the one before: index 4 of 5 starts at (0.5, 3).
  return {kColumns[count == 1 ? 1 : index % kColumns.size()], 1 + 0.5 * index};
}

void Consume(int booster) {
  // The rocket's own code gives kind 0, and each further multiple of it the next kind, which
  // serves both as the index of the end time and as the offset of the free prop.
  const int kind = booster / Const::ITEM_ROCKET - 1, freeId = KvConst::PROP_ID::ROCKET_FREE + kind;
  // It was chosen as a timed one, which has run out since.
  const int64_t chosenUntil = KvConst::boosterEndTime.at(kind);
  if (chosenUntil != 0 && chosenUntil != PropHelper::GetRecentFreeItemEndTime(freeId)) return;
  // A free prop is tried first, and the stock is charged only when none could be taken. Swapping
  // the two would spend a bought booster while a free one is left; only a successful charge is
  // logged.
  if (PropHelper::CheckAndChangePropCount(freeId, -1) || !PropHelper::CheckAndChangePropCount(booster, -1)) return;
  BIClientLog::LIVE_COIN_DETAIL("cons_prop", fmt::format("prop_{}", booster), 1);
}

}  // namespace

TOVIK_COMPONENT(StartBoosters);

void StartBoosters::UseAdProp() {
  // Taking the grant out of HallFacade as it is read keeps the next level from receiving it again.
  auto grant = std::exchange(HallFacade::beforeData, std::nullopt).value_or(std::map<int, int>());
  const int moves = grant[KvConst::PROP_ID::MOVES];
  const std::vector<int> boosters = BoosterList(grant);
  if (moves <= 0 && boosters.empty()) return UseBooster();
  if (LevelManager::isGuide) return GrantInTutorial(moves, boosters);

  std::optional<float> chosenFollow = FlyIn(boosters);
  if (moves > 0) {
    PopupWindow("GameAddMovesAniWindow", {moves, false});
    // Granted moves replace whatever FlyIn returned, so the chosen boosters come even when the
    // last flight found no cube.
    chosenFollow = kAfterMoves;
  }
  // A last granted booster that found no cube leaves the chosen ones in the stock.
  if (chosenFollow) After(*chosenFollow, [this] { UseBooster(); });
}

void StartBoosters::GrantInTutorial(int moves, const std::vector<int>& boosters) {
  // Granted moves bring the chosen boosters with them; granted boosters alone leave the chosen ones in the stock.
  if (moves > 0) {
    MoveCounter& counter = Game().Topic<MoveCounter>();
    const auto show = [&counter](float value) { counter.MoveText()->SetText(std::to_string(static_cast<int>(value))); };
    // The tween must read the move count before UpdateMoves raises it, or it would count up from
    // the new total.
    tween::Value(Game().moveCount, Game().moveCount + moves, kCountUpTime, this, show).SetEase(Ease::Linear);
    counter.UpdateMoves(moves, true);
    UseBooster();
  }
  for (const int booster : boosters) {
    const Ref<Slot> cell = LevelManager::GetRandomNormalCubeInMap();
    if (cell) Game().Topic<BoosterPlacer>().ChangeShape(cell, booster, false);
  }
}

std::optional<float> StartBoosters::FlyIn(const std::vector<int>& boosters) {
  std::optional<float> lastFlight;
  bool anyWithoutCube = false;
  for (int i = 0, count = std::ssize(boosters); i < count; ++i) {
    const Ref<Slot> cell = LevelManager::GetRandomNormalCubeInMap();
    // Resetting in each round leaves only the last booster's outcome. Three boosters that all find
    // cubes set off at 0, 1 and 2 seconds and give 4 as the result; if the third finds none, the
    // result is empty although two are flying.
    lastFlight.reset();
    if (!cell) {
      anyWithoutCube = true;
      continue;
    }
    // The cell is picked now but the flight may set off seconds later, so the cell and start
    // position are captured by value.
    After(i * kFlightInterval, [booster = boosters[i], cell, start = FlightStart(i, count)] {
      ShapeFactory::CreateEffectAt("adProp", ShapeFactory::kUntilRecycled, start)
          ->Get<AdPropCtrl>()
          ->Init(booster, cell);
    });
    lastFlight = i * kFlightInterval;
  }
  if (anyWithoutCube) HoldBoard(BoosterPlacer::kReleaseWithoutCube);
  if (!lastFlight) return std::nullopt;
  HoldBoard(*lastFlight + kAfterFlights);
  return *lastFlight + kAfterFlights;
}

void StartBoosters::UseBooster() {
  GameLevelScene& game = Game();
  if (game.isRobotPlaying) return;
  crownLevel = KvConst::isInSideLevel ? 0 : GameRunningData::Instance().lastGameData.crownLevel;
  placed.clear();

  std::vector<Placement> placements;
  // Each crown level adds a rocket and a bomb, so level 2 gives four placements. A level above
  // kHighestCrown adds none.
  for (int step = 0; crownLevel <= kHighestCrown && step < crownLevel; ++step) {
    placements.insert(placements.end(), {{Const::ITEM_ROCKET}, {Const::ITEM_BOMB}});
  }
  for (const int booster : game.enterData.listSelectBooster) {
    if (BoosterPlacer::IsBooster(booster)) placements.push_back({booster, true});
  }
  if (placements.empty()) {
    if (!LevelManager::isGuide) BIClientLog::LEVEL_BOOSTER_INFO(crownLevel, placed);
    return game.Topic<ScorePanel>().UpdateUI();
  }
  // Marked after both sources are joined, so the last one may be a crown booster or a chosen one.
  placements.back().isLast = true;

  if (LevelManager::isGuide) {
    for (const Placement& placement : placements) Place(placement);
    return;
  }
  // The board waits for the last booster, or for less after one that found no cube.
  placing = true;
  // Called directly so that the block holds from this moment and not from the next frame.
  OnUpdate();
  // Starting one interval early lets the first addition in the loop land exactly on kFirstDelay.
  float time = BoosterPlacer::kFirstDelay - BoosterPlacer::kInterval;
  for (const Placement& placement : placements) {
    After(time += BoosterPlacer::kInterval, [this, placement] { Place(placement); });
  }
}

void StartBoosters::Place(const Placement& placement) {
  const Ref<Slot> cell = LevelManager::GetRandomNormalCubeInMap();
  // Leaving here, ahead of Consume, is what keeps a chosen booster unpaid when it finds no cube.
  if (!cell) {
    if (!LevelManager::isGuide) EndPlacingAfter(BoosterPlacer::kReleaseWithoutCube);
    return;
  }
  placed[cell->index] = placement.booster;
  Game().Topic<BoosterPlacer>().ChangeShape(cell, placement.booster, false);
  if (placement.isPlayers) {
    BoosterReports::CountMadeForChallenge(placement.booster, *cell);
    Consume(placement.booster);
  }
  if (!placement.isLast) return;
  BIClientLog::LEVEL_BOOSTER_INFO(crownLevel, placed);
  if (!LevelManager::isGuide) EndPlacingAfter(BoosterPlacer::kReleaseAfterLast);
}

void StartBoosters::DropAtOnce(const std::map<int, int>& boosters) {
  for (const int booster : BoosterList(boosters)) {
    const Ref<Slot> cell = LevelManager::GetRandomNormalCubeInMap();
    if (cell) Game().Topic<BoosterPlacer>().ChangeShape(cell, booster, false);
  }
  HoldBoard(BoosterPlacer::kReleaseAfterLast);
}

void StartBoosters::HoldBoard(float seconds) {
  // Holds are counted because they can overlap: when a short one ends during a longer one, the
  // count is still above zero and the board stays blocked.
  ++holds;
  OnUpdate();
  After(seconds, [this] {
    --holds;
    TryRelease();
  });
}

void StartBoosters::EndPlacingAfter(float seconds) {
  After(seconds, [this] {
    placing = false;
    TryRelease();
  });
}

void StartBoosters::TryRelease() {
  const GameLevelScene& game = Game();
  // The board also stays as it is when the game has finished or no moves are left, since a late
  // timer must not hand input back then.
  if (holds > 0 || placing || game.IsFinish() || game.moveCount < 1 || LevelManager::IsGameFinsh()) return;
  game.Topic<BoosterPlacer>().ReleaseBoard();
}

void StartBoosters::OnUpdate() {
  if (holds == 0 && !placing) return;
  // Renewed on every update, so a release by other code during the wait does not last.
  FallManager::BlockMove("start boosters");
  Game().enableForGroup = false;
}

}  // namespace tovik
