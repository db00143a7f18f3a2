#pragma once

#include <vector>

#include "teams/shared/team_labels.h"

namespace tovik {

/// The card of a recommended team, in the home page's banner and in its window.
class TeamInvitation final : public Component {
 public:
  /// Takes the reply of "team_recommand".
  void SetTeam(const Json& reply);
  /// Promises coins until the player has first joined a team.
  void ShowReward();

  /// None until the server has named one.
  Json team;

 private:
  void Bind(Binder& bind) override;

  Ref<TeamTitle> title;
  std::vector<Ref<Node>> teamReward;
};

}  // namespace tovik
