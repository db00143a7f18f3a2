/*
 * Copies fields of a team or player record into the texts and images of three components. Each
 * `Bind` fills the references that `Show` then writes through, so `Show` must come after it. The
 * records are read field by field and not kept, so a later change needs another `Show`.
 */
#include "teams/shared/team_labels.h"

#include "player/personal_info/personal_info_model.h"
#include "teams/shared/team_badge.h"
#include "teams/shared/team_helper.h"

namespace tovik {

TOVIK_COMPONENT(TeamTitle);
TOVIK_COMPONENT(TeamFacts);
TOVIK_COMPONENT(PlayerPortrait);

void TeamTitle::Bind(Binder& bind) {
  bind("teamSign", teamSign);
  bind("teamName", teamName);
  // Stays null in a template without a size label, so `Show` tests it before writing, say,
  // "12/50".
  bind.Optional("teamNumber", teamNumber);
}

void TeamTitle::Show(const Json& team) {
  TeamBadge::Show(teamSign, team.GetString("badge"));
  teamName->SetText(team.GetString("name"));
  if (teamNumber) teamNumber->SetText(fmt::format("{}/{}", team.GetInt("member_number"), TeamHelper::kMaxMembers));
}

void TeamFacts::Bind(Binder& bind) {
  bind("teamSummary", teamSummary);
  bind("teamScore", teamScore);
  bind("teamWeeklyHelps", teamWeeklyHelps);
  bind("teamRequiredLevel", teamRequiredLevel);
  bind("teamType", teamType);
}

void TeamFacts::Show(const Json& team, std::string_view joinType) {
  teamSummary->SetText(team.GetString("summary"));
  teamScore->SetText(team.GetString("score"));
  teamWeeklyHelps->SetText(team.GetString("helps_number"));
  teamRequiredLevel->SetText(team.GetString("level_limit"));
  teamType->SetText(joinType);
}

void PlayerPortrait::Bind(Binder& bind) {
  bind("head", head);
  bind("frame", frame);
}

void PlayerPortrait::Show(const Json& player) {
  // The flag separates the two sets of pictures: false for the avatar, true for the frame.
  head->SetSprite(PersonalInfoModel::Instance().SetSprites(player.GetInt("avatar_index"), false));
  frame->SetSprite(PersonalInfoModel::Instance().SetSprites(player.GetInt("avatar_frame_index"), true));
}

}  // namespace tovik
