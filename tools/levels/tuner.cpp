#include "tools/levels/tuner.h"

#include "rules/level/level_source.h"
#include "tools/levels/trial.h"

namespace tovik::levels {
namespace {

constexpr int kEstimateGames = 5, kTuningGames = 60, kScoredGames = 8;
/// A level that nearly everybody should win gets this many moves beyond what the games seen ask for.
constexpr int kSpareMoves = 3;
constexpr float kNearlyEverybody = 0.9f;

uint64_t SeedOf(LevelId id, int game) { return id.Seed() * 1000 + game; }

/// The moves that each game took; one more than the limit for a loss. The player pays no heed to the moves left, so one
/// game with a high limit tells how it would have ended under every lower one.
std::vector<int> MovesNeeded(LevelId id, Json document, int games, int* lowestScore = nullptr) {
  const size_t winsWanted = std::lround(id.TargetWinRate() * games);
  std::vector<int> needed;
  for (int game = 0; game < games; ++game) {
    // Games longer than enough others cannot change the result.
    std::vector<int> sorted = needed;
    std::ranges::sort(sorted);
    document.Set("MoveCount", sorted.size() > winsWanted ? std::min(sorted[winsWanted], kMostMoves) : kMostMoves);
    const Trial trial = Trial::Play(id, document, SeedOf(id, game));
    needed.push_back(trial.won ? trial.moves : kMostMoves + 1);
    if (lowestScore && trial.won) *lowestScore = std::min(*lowestScore, trial.score);
  }
  return needed;
}

int LimitFor(LevelId id, std::vector<int> needed) {
  std::ranges::sort(needed);
  const size_t wins = std::max(std::lround(id.TargetWinRate() * needed.size()), 1L);
  const int limit = needed[wins - 1];
  return id.TargetWinRate() > kNearlyEverybody && limit <= kMostMoves ? std::min(limit + kSpareMoves, kMostMoves)
                                                                      : limit;
}

int Rounded(int score) { return std::max(score / 100, 1) * 100; }

}  // namespace

int EstimateMoves(LevelId id, const std::string& body) {
  return LimitFor(id, MovesNeeded(id, LevelSource::Compile(body), kEstimateGames));
}

Tuning Tune(LevelId id, const std::string& body) {
  const Json document = LevelSource::Compile(body);
  int lowestScore = INT32_MAX;
  const std::vector<int> needed = MovesNeeded(id, document, kTuningGames, &lowestScore);
  Tuning tuning{LimitFor(id, needed)};
  if (tuning.moves > kMostMoves) return tuning;

  const int limit = std::max(tuning.moves, kFewestMoves);
  document.Set("MoveCount", limit);
  std::vector<int> scores;
  for (int game = 0; game < kTuningGames && scores.size() < kScoredGames; ++game) {
    if (needed[game] > limit) continue;
    if (const Trial trial = Trial::Play(id, document, SeedOf(id, game), Trial::Until::Scored); trial.won)
      scores.push_back(trial.score);
  }
  if (scores.empty()) throw std::runtime_error("no win could be played again");
  std::ranges::sort(scores);
  // Every win should earn a star, and about a third of them three.
  const int one = Rounded(lowestScore / 2), three = std::max(Rounded(scores[scores.size() * 2 / 3]), one + 200);
  const int two = std::clamp(Rounded(scores[scores.size() / 6]), one + 100, std::max(Rounded(three * 0.8), one + 100));
  tuning.lines = fmt::format("moves {}\nstars {} {} {}\n", limit, one, two, three);
  return tuning;
}

}  // namespace tovik::levels
