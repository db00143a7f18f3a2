/*
 * Fills the card of a recommended team and picks which of two rewards it promises.
 */
#include "teams/invitation/team_invitation.h"

#include "player/document/user_info_model.h"

namespace tovik {

TOVIK_COMPONENT(TeamInvitation);

void TeamInvitation::Bind(Binder& bind) {
  bind("teamTitle", title);
  bind.Children("teamReward", teamReward);
}

void TeamInvitation::SetTeam(const Json& reply) {
  team = reply.Find("team_info");
  title->Show(team);
}

void TeamInvitation::ShowReward() {
  const bool paysCoins = UserInfoModel::Instance().GetBool("game", "showCoinsLabel");
  // The children's order counts: the first is the coin reward, the second replaces it.
  teamReward.at(0)->SetActive(paysCoins);
  teamReward.at(1)->SetActive(!paysCoins);
}

}  // namespace tovik
