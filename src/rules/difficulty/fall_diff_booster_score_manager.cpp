/*
 * Follows the boosters used in a game and derives the chance that a new cube repeats a neighbour's
 * colour. `Init` copies the tables of the player's plan and registers for two notices. Each use of
 * a booster may raise the score, and then the score and the moves made pick a dream level from a
 * two-way table; `GetCurrentFallDiff` turns that level into the chance. Each end of a fall counts
 * towards dropping back to 0 and is reported to the analytics.
 */
#include "rules/difficulty/fall_diff_booster_score_manager.h"

#include "ads/analytics/bi_client_log.h"
#include "framework/constants/notices/board.h"
#include "framework/framework.h"
#include "rules/difficulty/diff_manager.h"
#include "rules/difficulty/difficult_config_model.h"
#include "rules/difficulty/difficulty_score_helper.h"
#include "rules/level/level_loader.h"

namespace tovik {

TOVIK_COMPONENT(FallDiffBoosterScoreManager);

namespace {

using enum Const::PropType;

/// In the order of the configuration's "scores".
constexpr Const::PropType kScoredKinds[] = {MixRocket,   MixBomb,        MixDisco,        UseRocket,
                                            UseBomb,     UseDisco,       UseRocketRocket, UseBombRocket,
                                            UseBombBomb, UseDiscoRocket, UseDiscoBomb,    UseDiscoDisco};
constexpr int kMoveBands = 6, kScoreBands = 7;
constexpr int kDreamLevelEvent = 202492043;
/// Fall ends without a stronger booster after which the dream level drops back, unless the configuration says.
constexpr int kMaxNoChangeStep = 15;

/// The highest band whose bound passes `within`; 0 when there is none.
template <class Within>
int Band(const std::vector<int>& bounds, Within within) {
  // Searched from the top, so the bounds must ascend. With bounds 0, 5, 10, 15, 20 and 25 and 12
  // moves made, 25, 20 and 15 fail and 10 passes, which gives band 2.
  int band = static_cast<int>(bounds.size()) - 1;
  while (band > 0 && !within(bounds[band])) --band;
  // An empty list starts at -1.
  return std::max(band, 0);
}

}  // namespace

void FallDiffBoosterScoreManager::Init() {
  instance = this;
  _isOpen = DifficultyScoreHelper::CheckCanUseDreamDiff();
  if (!_isOpen) return;

  if (!_levelConfig) _levelConfig = GetModelData(ModelName::kUserInfo).Find("difficultyData");
  _loseTime = _levelConfig.GetString("loseTime");
  _playTime = _levelConfig.GetString("playTimes");
  _plan = _levelConfig.GetString("diffPlan");
  Json config = GetModel<DifficultConfigModel>().DreamConfig();
  // A section under the plan's own name takes the place of the general one as a whole; values are
  // not merged.
  if (const Json ownPlan = config.Find(_plan)) config = ownPlan;
  _isAddScore = false;
  Reset();
  // A replay may run `Init` on the same component, and the loops below append.
  _scores.clear();
  _accs.clear();
  _steps.clear();
  _diffData.clear();
  _diffs.assign(kMoveBands, {});
  for (int i = 0; i < kScoreBands; ++i) {
    _diffData.push_back(config.GetFloat("diffData", i));
    _accs.push_back(config.GetInt("accs", i));
    // Rows are move bands and columns score bands, the order in which `UpdateDiffLevel` looks them
    // up.
    for (int band = 0; band < kMoveBands; ++band) _diffs[band].push_back(config.GetInt("diffs", band, i));
    if (i < kMoveBands) _steps.push_back(config.GetInt("steps", i));
  }
  for (int i = 0; i < std::ssize(kScoredKinds); ++i) _scores.push_back(config.GetInt("scores", i));
  _maxNoChangeStep = config.Has("maxNoChangeStep") ? config.GetInt("maxNoChangeStep") : kMaxNoChangeStep;

  RegisterListener(NOTICE_PROP_USE, this, [this](Const::PropType use) { OnPropUse(use); });
  RegisterListener(NOTICE_FALL_FINISH, this, &FallDiffBoosterScoreManager::OnFallFinsh);
}

// The dream level comes from the configuration, so one outside the table of chances gives 0
// instead of reading past its end.
float FallDiffBoosterScoreManager::GetCurrentFallDiff() const {
  return _diffCurrent >= 0 && _diffCurrent < std::ssize(_diffData) ? _diffData[_diffCurrent] : 0;
}

void FallDiffBoosterScoreManager::SetCurrent(int score, int diff) {
  _scoreCurrent = score;
  _scoreCurrentStr = std::to_string(score);
  _diffCurrent = diff;
  _diffCurrentStr = std::to_string(diff);
}

void FallDiffBoosterScoreManager::OnPropUse(Const::PropType kind) {
  if (!_isOpen) return;
  if (const auto* entry = std::ranges::find(kScoredKinds, kind); entry != std::end(kScoredKinds)) {
    // An equal or weaker use leaves the score alone and does not count as a change, so it cannot
    // put off the drop back to 0.
    if (const int score = _scores.at(entry - kScoredKinds); score > _scoreCurrent) {
      SetCurrent(score, _diffCurrent);
      _isAddScore = true;
    }
  }
  // Done for an unscored kind too, as the moves made may have reached a new band.
  UpdateDiffLevel();
}

void FallDiffBoosterScoreManager::UpdateDiffLevel() {
  // A move band begins after its bound is passed, a score band as soon as its bound is reached.
  const int moveBand = Band(_steps, [](int bound) { return bound < DiffManager::Instance()->NowStep(); });
  const int scoreBand = Band(_accs, [this](int bound) { return bound <= _scoreCurrent; });
  SetCurrent(_scoreCurrent, _diffs.at(moveBand).at(scoreBand));
}

void FallDiffBoosterScoreManager::OnFallFinsh() {
  if (!_isOpen) return;
  // Reading the flag also clears it, so one stronger use restarts the count at one fall end only.
  // With a limit of 15, the fifteenth end in a row without one resets score and level, and the
  // report below then carries the zeros.
  if (std::exchange(_isAddScore, false)) {
    _noChangeStep = 0;
  } else if (++_noChangeStep >= _maxNoChangeStep) {
    Reset();
  }
  const Level& level = LevelLoader::level;
  BIClientLog::BI_COMMON(kDreamLevelEvent,
                         {_scoreCurrentStr, _diffCurrentStr, _loseTime, _playTime, level.Name(), level.Version()});
}

void FallDiffBoosterScoreManager::Reset() {
  SetCurrent(0, 0);
  _noChangeStep = 0;
}

void FallDiffBoosterScoreManager::SetState() {
  // The listeners stay registered; both handlers return at once while it is closed.
  _isOpen = !_isOpen;
  Reset();
}

}  // namespace tovik
