/*
 * Finds out what giving up would cost and shows a picture for each such loss. Each `Show…` method
 * reads its own model afresh and sets its own part of the row, so they can be called in any order.
 * `CrownLevel` also serves callers that need only the number.
 */
#include "level_screens/out_of_moves/stake_tips.h"

#include "framework/constants/kv_const.h"
#include "framework/constants/level_state.h"
#include "framework/framework.h"
#include "player/activity_info/crown_helper.h"
#include "player/document/user_info_model.h"
#include "player/jigsaw/jigsaw_model.h"
#include "player/medal_match/medal_match_config_model.h"
#include "player/running/game_running_data.h"
#include "rules/daily_collect/daily_collect_manager.h"

namespace tovik {
namespace {

bool ShowIf(Ref<Node> tip, bool isAtStake) {
  tip->SetActive(isAtStake);
  return isAtStake;
}

}  // namespace

TOVIK_COMPONENT(StakeTips);

void StakeTips::Bind(Binder& bind) {
  bind("panelCollect", panelCollect);
  bind.Children("panelCollect/NodeCollect", NodeCollect);
  bind("panelCollect/count", collectCount);
  bind("panelCrown", panelCrown);
  bind.Children("panelCrown/NodeCrown", NodeCrown);
  bind("jigsawObj", jigsawObj);
  bind("jigsawObj/count", jigsawCountText);
  bind("firstTryObj", firstTryObj);
  bind("medalObj", medalObj);
  bind("medalObj/icon", medalImg);
}

int StakeTips::CrownLevel() {
  if (KvConst::isInSideLevel) return 0;
  // A stored value below 0 counts as no streak, and one above `kMaxLevel` as the highest.
  return std::clamp(GameRunningData::Instance().lastGameData.crownLevel, 0, CrownHelper::kMaxLevel);
}

bool StakeTips::ShowChallenge() {
  const Ref<DailyCollectManager> challenge = DailyCollectManager::Instance;
  const int type = challenge ? challenge->collectType : 0;
  // Without a manager `type` is 0, and the first test then keeps `challenge` from being
  // dereferenced. A type beyond the pictures also counts as nothing at stake; type 2 lights
  // `NodeCollect[1]`.
  const bool isAtStake = type > 0 && type <= std::ssize(NodeCollect) && challenge->HasProgressToLose();
  if (!ShowIf(panelCollect, isAtStake)) return false;
  for (int i = 0; i < std::ssize(NodeCollect); ++i) NodeCollect[i]->SetActive(i == type - 1);
  collectCount->SetText(fmt::format("+{}", challenge->collectNum));
  return true;
}

bool StakeTips::ShowCrown() {
  const int level = CrownLevel();
  // At level 0 the comparison is with -1, so no crown lights.
  for (size_t i = 0; i < NodeCrown.size(); ++i) NodeCrown[i]->SetActive(static_cast<int>(i) == level - 1);
  return ShowIf(panelCrown, level > 0);
}

bool StakeTips::ShowJigsaw() {
  const JigsawModel& jigsaw = JigsawModel::Instance();
  jigsawCountText->SetText(jigsaw.IsFirstTry() ? jigsaw.FirstTryCount() : jigsaw.BrushAddPassLevel());
  firstTryObj->SetActive(jigsaw.IsFirstTry());
  return ShowIf(jigsawObj, jigsaw.CheckCanShowBrush());
}

bool StakeTips::ShowMedal() {
  const int attempt = UserInfoModel::Instance().GetInt("server", "medalMatch", "playTimes");
  medalImg->SetActive(attempt > 0);
  // With 0 plays the icon is hidden and the clamp still names "attempt_medal_1"; counts above
  // `kMedals` keep the last medal.
  medalImg->SetSprite(fmt::format("attempt_medal_{}", std::clamp(attempt, 1, MedalMatchConfigModel::kMedals)));
  return ShowIf(medalObj, !KvConst::isInSideLevel && MedalMatchConfigModel::Instance().CheckIsInMatch());
}

}  // namespace tovik
