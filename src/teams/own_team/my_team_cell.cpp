/*
 * Draws one member of the player's team and opens the kick bubble for the leader. Fill takes the
 * leader's id from the list's shared data and keeps it, so that a later tap can tell whether the
 * player leads the team.
 */
#include "framework/framework.h"
#include "teams/shared/ranked_cell.h"
#include "teams/shared/team_helper.h"

namespace tovik {

/// A member in a list whose shared data is the team's record. The leader's tap offers to remove the member.
class MyTeamCell final : public RankedCell {
  // A point in the space of toggleBg, turned into a world position for the bubble.
  static constexpr Vec3 kBubblePoint{135, 0, 0};

  void Bind(Binder& bind) override {
    RankedCell::Bind(bind);
    bind("personName", personName);
    bind("personLeader", personLeader);
    bind("leaderName", leaderName);
    bind("personHelps", personHelps);
    bind("personLevels", personLevels);
    bind("OnClickOwnBtn", &MyTeamCell::OnClickOwnBtn);
  }

  bool IsOwn() const override { return data.GetInt("user_id") == TeamHelper::OwnUserId(); }

  void Fill(const RecyclingList& list) override {
    // The list needs its shared data before its rows are filled, which is why HallTeamMyTeamView
    // sets it ahead of FillRankList.
    leaderId = list.sharedData.GetInt("leader_id");
    const bool isLeader = data.GetInt("user_id") == leaderId;
    personLeader->SetActive(isLeader);
    personName->SetActive(!isLeader);
    (isLeader ? leaderName : personName)->SetText(data.GetString("nickname"));
    personHelps->SetText(data.GetInt("helps"));
    personLevels->SetText(data.GetInt("level"));
  }

  void OnClickOwnBtn() {
    // Only the leader gets the bubble, and not on the leader's own row.
    if (leaderId != TeamHelper::OwnUserId() || IsOwn()) return;
    PopupWindow("HallOneUserBtn", {toggleBg->ToWorld(kBubblePoint), "kick", data});
  }

  Ref<Text> personName, leaderName, personHelps, personLevels;
  Ref<Node> personLeader;
  int leaderId = 0;
};

TOVIK_COMPONENT(MyTeamCell);

}  // namespace tovik
