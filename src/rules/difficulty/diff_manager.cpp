/*
 * Alternates the refill's colour weights between a special and a normal phase as moves are
 * counted. `Init` reads the phase lengths and the plan of the current level, and
 * `SetNowCurrentWeight` turns the plan into weights by the number of colours. From then on the
 * move notice drives `OnChangeMove`, which picks the phase and writes `Const::DIFFFALLWEIGHT`. The
 * level must be loaded before `Init`, which takes the number of moves and the colour groups from
 * it.
 */
#include "rules/difficulty/diff_manager.h"

#include "engine/core/log.h"
#include "framework/constants/notices/play.h"
#include "framework/framework.h"
#include "rules/difficulty/difficult_config_model.h"
#include "rules/difficulty/difficulty_score_helper.h"
#include "rules/level/level_loader.h"

namespace tovik {

TOVIK_COMPONENT(DiffManager);

namespace {

/// With this many moves left or fewer, every move is special.
constexpr int kLastMoves = 4;

int ColorCount(std::string_view groupName) {
  const LevelDocument::Group* group = LevelLoader::level.Document().FindGroup(groupName);
  return group ? static_cast<int>(group->ids.size()) : 0;
}

}  // namespace

void DiffManager::Init() {
  instance = this;
  totalStep = LevelLoader::level.GetMoveCount();
  nowStep = 0;
  // Every start of a game, a replay too, sets it up afresh.
  RemoveListener(NOTICE_CHANGE_MOVE, this);
  RegisterListener(NOTICE_CHANGE_MOVE, this, [this](int movesLeft) { OnChangeMove(movesLeft); });
  isOpen = DifficultyScoreHelper::CheckCanUseDiff();
  if (!isOpen) return;

  const auto& model = GetModel<DifficultConfigModel>();
  diffConfig = model.GetValue("difficult_config");
  levelConfig = model.GetValue("level_config");
  nowLevel = GetModelData(ModelName::kUserInfo).GetInt("server", "currentLevel");
  normalStep = diffConfig.GetInt("norStep");
  specialStep = diffConfig.GetInt("spStep");
  state = DiffState::Normal;
  fallWeights = startWeights1 = startWeights2 = DIFF_NORMAL;
  const Json entry = levelConfig.Find(std::to_string(nowLevel));
  isOpen = entry.IsObject();
  if (!isOpen) return;

  // Having `spStep` decides for both lengths: a plan without it keeps the general ones, even if it
  // has `norStep`.
  if (const Json plan = diffConfig.Find("plan", entry.GetString("plan")); plan.Has("spStep")) {
    specialStep = plan.GetInt("spStep");
    normalStep = plan.GetInt("norStep");
  }
  isChangeState = true;
  SetNowCurrentWeight();
}

Const::DifficultyWeights DiffManager::GetWeights(const Json& weights) {
  Const::DifficultyWeights result{};
  for (int level = 1; level <= Const::DIFFMAXLEVEL; ++level) {
    const std::string key = std::to_string(level);
    if (!weights.Has(key)) DevLog::Write("Weights is Error!!!");
    result[level - 1] = weights.GetFloat(key);
  }
  return result;
}

void DiffManager::SetNowCurrentWeight() {
  if (!isOpen) {
    Const::DIFFFALLWEIGHT = Const::DIFFSTARTWEIGHT[0] = Const::DIFFSTARTWEIGHT[1] = DIFF_NORMAL;
    return;
  }
  // Each level's plan is found by its number, as `Init` finds it.
  const Json entry = levelConfig.Find(std::to_string(nowLevel));
  if (!entry) return DevLog::Write("No Level DiffPlan!!");

  const std::string plan = entry.GetString("plan");
  const auto weightsFor = [&](std::string_view section, int colors) {
    // A group that the level lacks counts 0 colours and so gets even weights.
    if (colors < 2 || colors > 6) return DIFF_NORMAL;
    return GetWeights(diffConfig.Find(section, plan, fmt::format("{}color", colors)));
  };
  const int colors1 = ColorCount("group1"), colors2 = ColorCount("group2");
  fallWeights = weightsFor("plan", colors1);
  startWeights1 = weightsFor("init", colors1);
  startWeights2 = weightsFor("init", colors2);
  Const::DIFFSTARTWEIGHT = {startWeights1, startWeights2};
  // As if no move were left, which is special until the first move is counted.
  OnChangeMove(-1);
}

void DiffManager::OnChangeMove(int movesLeft) {
  // The full number of moves means that none was made, so the opening phase stands.
  if (movesLeft == totalStep) return;
  // Counted even while closed, because the dream difficulty reads `NowStep`.
  nowStep = totalStep - movesLeft;
  if (!isOpen) return;

  bool isSpecial = true;
  if (movesLeft > kLastMoves) {
    const int64_t period = int64_t{normalStep} + specialStep;
    // With `specialStep` 2 and `normalStep` 3, moves 1, 5, 6, 10 and 11 are special, 2 to 4 and 7
    // to 9 normal. A period of 0 must not reach the division.
    isSpecial = (period != 0 ? nowStep % period : nowStep) < specialStep;
    if (isSpecial) ++nowCount;
    // In that example moves 5 and 10 ask for new favourites. The count serves plans without a
    // normal phase: with lengths 2 and 0, each second move asks.
    isChangeState = nowCount == specialStep || (isSpecial && state == DiffState::Normal);
    if (isChangeState) nowCount = 0;
  }
  state = isSpecial ? DiffState::Special : DiffState::Normal;
  Const::DIFFFALLWEIGHT = isSpecial ? fallWeights : DIFF_NORMAL;
}

}  // namespace tovik
