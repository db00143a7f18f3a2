/*
 * Reads the team chest's stored entry and the player's team, and turns them into the texts that
 * analytics takes.
 */
#include "tournaments/team_chest/team_chest.h"

#include "framework/constants/activity_codes.h"
#include "framework/framework.h"
#include "player/activity_info/activity_info_model.h"
#include "player/words/word.h"
#include "teams/shared/team_helper.h"

namespace tovik::TeamChest {

Json Entry() { return ActivityInfoModel::Instance().GetData(KvConst::ActivityKey::teamChest); }

std::string TeamNameAndId() {
  const Json team = TeamHelper::OwnTeam();
  return team.GetString("name") + "+" + team.GetString("id");
}

// With a "star_total" of 30 and a "prop_target" of 100 this is "30/100".
std::string Progress(const Json& entry) {
  return fmt::format("{}/{}", entry.GetInt("star_total"), entry.GetInt("prop_target"));
}

void ShowFailure() { ShowToast(Word::GetWord("Techest_nowifi")); }

}  // namespace tovik::TeamChest
