#include "rules/difficulty/diff_manager.h"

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
  RegisterListener(NOTICE_CHANGE_MOVE, this, [this](const Args& body) { OnChangeMove(body.Get<int>()); });
  isOpen = DifficultyScoreHelper::CheckCanUseDiff();
  if (!isOpen) return;

  const auto& model = GetModel<DifficultConfigModel>();
  const Json diffConfig = model.GetValue("difficult_config");
  const Json entry =
      model.GetValue("level_config", GetModelData(ModelName::kUserInfo).GetInt("server", "currentLevel"));
  state = DiffState::Normal;
  isOpen = entry.IsObject();
  if (!isOpen) return;

  const std::string plan = entry.GetString("plan");
  const Json steps = diffConfig.Find("plan", plan, "spStep") ? diffConfig["plan"][plan] : diffConfig;
  normalStep = steps.GetInt("norStep");
  specialStep = steps.GetInt("spStep");
  isChangeState = true;
  SetNowCurrentWeight(diffConfig, plan);
}

void DiffManager::SetNowCurrentWeight(const Json& diffConfig, const std::string& plan) {
  const auto getWeights = [&](std::string_view section, int colors) {
    Const::DifficultyWeights weights = DIFF_NORMAL;
    for (int i = 0; colors >= 2 && colors <= 6 && i < Const::DIFFMAXLEVEL; ++i) {
      weights[i] = diffConfig.GetFloat(section, plan, fmt::format("{}color", colors), std::to_string(i + 1));
    }
    return weights;
  };
  fallWeights = getWeights("plan", ColorCount("group1"));
  Const::DIFFSTARTWEIGHT = {getWeights("init", ColorCount("group1")), getWeights("init", ColorCount("group2"))};
  // As if no move were left, which is special until the first move is counted.
  OnChangeMove(-1);
}

void DiffManager::OnChangeMove(int movesLeft) {
  if (movesLeft == totalStep) return;
  nowStep = totalStep - movesLeft;
  if (!isOpen) return;

  bool isSpecial = true;
  if (movesLeft > kLastMoves) {
    const int64_t period = int64_t{normalStep} + specialStep;
    isSpecial = (period != 0 ? nowStep % period : nowStep) < specialStep;
    if (isSpecial) ++nowCount;
    isChangeState = nowCount == specialStep || (isSpecial && state == DiffState::Normal);
    if (isChangeState) nowCount = 0;
  }
  state = isSpecial ? DiffState::Special : DiffState::Normal;
  Const::DIFFFALLWEIGHT = isSpecial ? fallWeights : DIFF_NORMAL;
}

}  // namespace tovik
