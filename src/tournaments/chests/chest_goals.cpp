/*
 * Keeps a chest's goal twice in `LayerConfigModel`: the pending one at the top level, and the one
 * in force in "local_chest_config". Adopting copies the first over the second.
 */
#include "tournaments/chests/chest_goals.h"

#include "framework/constants/codes.h"
#include "framework/framework.h"
#include "player/document/user_info_model.h"
#include "player/layers/layer_config_model.h"

namespace tovik::ChestGoals {
namespace {

using KvConst::ProfileRuleKeys::levelchest_goal;
using KvConst::ProfileRuleKeys::starchest_goal;

int Pending(const char* goal) { return std::max(LayerConfigModel::Instance().GetInt(goal), 0); }

void Adopt(const char* goal) {
  LayerConfigModel& layer = LayerConfigModel::Instance();
  const Json inForce = layer.Data().Ensure("local_chest_config");
  // With 20 pending and 15 in force, 20 is written and saved; a second call finds them equal and
  // skips the save. `Pending` turns a negative goal into 0, which counts as none.
  if (Pending(goal) == 0 || Pending(goal) == inForce.GetInt(goal)) return;
  inForce.Set(goal, Pending(goal));
  layer.Save();
}

}  // namespace

Json Progress() { return UserInfoModel::Instance().Server().Ensure("hallBoxData"); }
int StarCount() { return Progress().GetInt("starCount"); }
int ChestLevel() { return Progress().GetInt("level"); }

int PendingStarGoal() { return Pending(starchest_goal); }
void AdoptStarGoal() { Adopt(starchest_goal); }
void AdoptLevelGoal() { Adopt(levelchest_goal); }

}  // namespace tovik::ChestGoals
