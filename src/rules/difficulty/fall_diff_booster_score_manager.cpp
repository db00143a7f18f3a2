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

/// The highest of `count` bands whose bound is at most `value`; 0 when there is none.
int Band(const Json& bounds, int count, int value) {
  int band = count - 1;
  while (band > 0 && bounds.GetInt(band) > value) --band;
  return band;
}

}  // namespace

void FallDiffBoosterScoreManager::Init() {
  instance = this;
  isOpen = DifficultyScoreHelper::CheckCanUseDreamDiff();
  if (!isOpen) return;

  const Json block = GetModelData(ModelName::kUserInfo).Find("difficultyData");
  loseTime = block.GetString("loseTime");
  playTime = block.GetString("playTimes");
  config = GetModel<DifficultConfigModel>().DreamConfig();
  if (const Json ownPlan = config.Find(block.GetString("diffPlan"))) config = ownPlan;
  maxNoChangeStep = config.Has("maxNoChangeStep") ? config.GetInt("maxNoChangeStep") : kMaxNoChangeStep;
  isAddScore = false;
  Reset();

  RegisterListener(NOTICE_PROP_USE, this, [this](Const::PropType use) { OnPropUse(use); });
  RegisterListener(NOTICE_FALL_FINISH, this, &FallDiffBoosterScoreManager::OnFallFinsh);
}

void FallDiffBoosterScoreManager::OnPropUse(Const::PropType kind) {
  if (!isOpen) return;
  if (const auto* entry = std::ranges::find(kScoredKinds, kind); entry != std::end(kScoredKinds)) {
    if (const int score = config.GetInt("scores", entry - kScoredKinds); score > scoreCurrent) {
      scoreCurrent = score;
      isAddScore = true;
    }
  }
  UpdateDiffLevel();
}

void FallDiffBoosterScoreManager::UpdateDiffLevel() {
  const int moveBand = Band(config.Find("steps"), kMoveBands, DiffManager::Instance()->NowStep() - 1);
  diffCurrent = config.GetInt("diffs", moveBand, Band(config.Find("accs"), kScoreBands, scoreCurrent));
}

void FallDiffBoosterScoreManager::OnFallFinsh() {
  if (!isOpen) return;
  if (std::exchange(isAddScore, false)) {
    noChangeStep = 0;
  } else if (++noChangeStep >= maxNoChangeStep) {
    Reset();
  }
  const Level& level = LevelLoader::level;
  BIClientLog::BI_COMMON(kDreamLevelEvent,
                         {scoreCurrent, diffCurrent, loseTime, playTime, level.Name(), level.Version()});
}

void FallDiffBoosterScoreManager::Reset() { scoreCurrent = diffCurrent = noChangeStep = 0; }

void FallDiffBoosterScoreManager::SetState() {
  isOpen = !isOpen;
  Reset();
}

}  // namespace tovik
