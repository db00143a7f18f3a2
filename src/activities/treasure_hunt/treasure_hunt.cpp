/*
 * Looks up the hunt's data in the activity, player and layer configuration models at each call, so
 * nothing is cached here.
 */
#include "activities/treasure_hunt/treasure_hunt.h"

#include "framework/constants/activity_codes.h"
#include "framework/framework.h"
#include "player/activity_info/activity_info_model.h"
#include "player/document/user_info_model.h"
#include "player/layers/layer_config_model.h"

namespace tovik::TreasureHunt {
namespace {

constexpr int kDefaultUnlockLevel = 28;

}  // namespace

Json Activity() { return ActivityInfoModel::Instance().GetData(KvConst::ActivityKey::treasureHunt); }

Json Progress() { return UserInfoModel::Instance().Server().Ensure("hallHuntData"); }

Json Status() { return Progress().Ensure("currentStatus"); }

// A configured treasure_hunt level wins, even one of 0; without that entry the hunt unlocks at
// level 28.
int UnlockLevel() {
  const Json levels = LayerConfigModel::Instance().GetValue("activity");
  return levels.Has("treasure_hunt") ? levels.GetInt("treasure_hunt") : kDefaultUnlockLevel;
}

}  // namespace tovik::TreasureHunt
