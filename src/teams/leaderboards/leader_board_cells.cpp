/*
 * Draws the rows of the leader boards for players, teams and friends. RankedCell::Reload first
 * stores a row's record in data, then uses IsOwn to place the row and finally calls Fill, so both
 * work from the current record. A tap hands a team's record, with a position taken from the row,
 * to HallViewTeam.
 */
#include "framework/framework.h"
#include "teams/shared/ranked_cell.h"
#include "teams/shared/team_helper.h"
#include "teams/shared/team_labels.h"

namespace tovik {

/// A player on a board. A tap offers the player's team; the player's own picture opens the settings.
class HallLeaderBoardPlayerCell final : public RankedCell {
  void Bind(Binder& bind) override {
    RankedCell::Bind(bind);
    bind("portrait", portrait);
    bind("personName", personName);
    bind("personLevels", personLevels);
    bind("personTeam", personTeam);
    bind("settingBtn", settingBtn);
    bind("OnClickSettingBtn", &HallLeaderBoardPlayerCell::OnClickSettingBtn);
    bind("OnClickCellEvent", &HallLeaderBoardPlayerCell::OnClickCellEvent);
  }

  bool IsOwn() const override { return data.GetInt("user_id") == TeamHelper::OwnUserId(); }

  // Whatever is shown or hidden here is set both ways, because a cell can be reloaded with another
  // entry and would otherwise keep the state of the last one.
  void Fill(const RecyclingList&) override {
    portrait->Show(data);
    personName->SetText(data.GetString("nickname"));
    personLevels->SetText(data.GetInt("level"));
    personTeam->SetActive(data.Find("team_info").IsObject());
    personTeam->Show(data.Find("team_info"));
    settingBtn->SetActive(IsOwn());
  }

  void OnClickCellEvent() {
    // A player without a team has no record to offer, so the tap does nothing.
    if (const Json team = data.Find("team_info")) PopupWindow("HallViewTeam", {toggleBg->Position(), "viewteam", team});
  }

  void OnClickSettingBtn() { PopupWindow("HallSettingsWindow"); }

  Ref<PlayerPortrait> portrait;
  Ref<TeamTitle> personTeam;
  Ref<Text> personName, personLevels;
  Ref<Node> settingBtn;
};

/// A team on a board. A tap offers its details.
class HallLeaderBoardTeamCell final : public RankedCell {
  void Bind(Binder& bind) override {
    RankedCell::Bind(bind);
    bind.Own(title);
    bind("teamScore", teamScore);
    bind("OnClickCellEvent", &HallLeaderBoardTeamCell::OnClickCellEvent);
  }

  // A player without a team owns no row here. The own team is looked up at each call, so the mark
  // follows a change of team at the next reload.
  bool IsOwn() const override {
    return TeamHelper::OwnTeam() && TeamHelper::OwnTeam().GetInt("id") == data.GetInt("id");
  }

  void Fill(const RecyclingList&) override {
    title->Show(data);
    teamScore->SetText(data.GetString("score"));
  }

  void OnClickCellEvent() {
    // Only a positive id counts as a team that can be opened; with 0 the tap does nothing.
    if (data.GetInt("id") > 0) PopupWindow("HallViewTeam", {toggleBg->Position(), "viewteam", data});
  }

  Ref<TeamTitle> title;
  Ref<Text> teamScore;
};

/// A friend on the friends' board. Its level stands on a ground of the player's own or of others, and a tap offers the
/// friend's team.
class HallLeaderBoardFriendCell final : public RankedCell {
  void Bind(Binder& bind) override {
    RankedCell::Bind(bind);
    bind("bg", bg);
    bind("portrait", portrait);
    bind("name0", name0);
    bind("name1", name1);
    bind("personName", personName);
    bind("teamName", teamName);
    bind("personLevels", personLevels);
    bind("levelbg_user", levelbg_user);
    bind("levelbg_other", levelbg_other);
    bind.Optional("medalbg_user", medalbg_user);
    bind.Optional("medalbg_other", medalbg_other);
    bind("OnClickPersonBarBtn", &HallLeaderBoardFriendCell::OnClickPersonBarBtn);
  }

  bool IsOwn() const override { return data.GetInt("user_id") == TeamHelper::OwnUserId(); }

  void Fill(const RecyclingList&) override {
    const bool isOwn = IsOwn();
    levelbg_user->SetActive(isOwn);
    levelbg_other->SetActive(!isOwn);
    // The medal grounds are optional in the template, and they are switched only while the node
    // above them is itself active.
    if (medalbg_user && medalbg_user->Parent()->IsActiveSelf()) {
      medalbg_user->SetActive(isOwn);
      medalbg_other->SetActive(!isOwn);
    }
    portrait->Show(data);
    const Json team = data.Find("team_info");
    // name0 stands for a friend without a team and name1 for one with a team, so exactly one of
    // them is switched on. The nickname is written to both name texts whichever is chosen.
    name0->node->SetActive(!team.IsObject());
    name1->SetActive(team.IsObject());
    name0->SetText(data.GetString("nickname"));
    personName->SetText(data.GetString("nickname"));
    personLevels->SetText(data.GetInt("level"));
    teamName->node->SetActive(team.IsObject());
    teamName->Show(team);
  }

  void OnClickPersonBarBtn() {
    // The popup takes its position from bg, where the other cells use toggleBg.
    if (const Json team = data.Find("team_info")) PopupWindow("HallViewTeam", {bg->Position(), "viewteam", team});
  }

  Ref<Node> bg, name1, levelbg_user, levelbg_other, medalbg_user, medalbg_other;
  Ref<PlayerPortrait> portrait;
  Ref<TeamTitle> teamName;
  Ref<Text> name0, personName, personLevels;
};

TOVIK_COMPONENT(HallLeaderBoardPlayerCell);
TOVIK_COMPONENT(HallLeaderBoardTeamCell);
TOVIK_COMPONENT(HallLeaderBoardFriendCell);

}  // namespace tovik
