// The rows of the master, personal star and team star matches.

#include "framework/framework.h"
#include "tournaments/rankings/match_rank_cell.h"
#include "tournaments/rankings/prize_tile.h"

namespace tovik {

/// A player of the master or the personal star match: rank, name, team and score, and the prize of the rank.
class PlayerMatchCell : public MatchRankCell {
 protected:
  PlayerMatchCell(const char* scoreKey, const char* scoreLabel, BadgeName badgeName)
      : scoreKey(scoreKey), scoreLabel(scoreLabel), badgeName(badgeName) {}

  void Bind(Binder& bind) override {
    MatchRankCell::Bind(bind);
    bind("name", nameGroup);
    bind("roleName", roleName);
    bind("personalname", personalName);
    bind("teamIcon", teamIcon);
    bind("rewardNode", rewardNode);
    bind(scoreLabel, score);
  }

  void Fill(const RecyclingList&, int) override {
    ShowRank(row.GetInt("ranking"));
    score->SetText(row.Find(scoreKey).IsString() ? row.GetString(scoreKey) : std::to_string(row.GetInt(scoreKey)));
    const std::string name = row.GetString("user_info", "name");
    roleName->SetText(name);
    personalName->SetText(name);
    teamIcon->SetActive(!!teamData);
    nameGroup->SetActive(!!teamData);
    personalName->SetActive(!teamData);
    if (teamData) ShowBadge(teamIcon, teamData, badgeName);
    PrizeTile::ShowFirst(rewardNode, row.Find("prize_list"), PrizeTile::Place::Row);
  }

 private:
  const char *scoreKey, *scoreLabel;
  BadgeName badgeName;
  Ref<Node> nameGroup, rewardNode;
  Ref<Text> roleName, personalName, score;
  Ref<Image> teamIcon;
};

class MasterMatchCell final : public PlayerMatchCell {
 public:
  MasterMatchCell() : PlayerMatchCell("cups", "cupCount", BadgeName::AsGiven) {}
};

class PersonalMatchCell final : public PlayerMatchCell {
 public:
  PersonalMatchCell() : PlayerMatchCell("star", "starCount", BadgeName::WithoutClone) {}
};

/// A team of the team star match, or a member of the player's team. The member list has a divider before those who
/// only watch, which the list's `sharedData` places.
class TeamMatchCell final : public MatchRankCell {
 public:
  enum class CellType { team, member };

  TeamMatchCell() { rankIconName = "ranking1"; }

 private:
  void Bind(Binder& bind) override {
    MatchRankCell::Bind(bind);
    bind.Enum("cellTypel", cellTypel, {"team", "member"});
    bind("labelName", labelName);
    bind("starCount", starCount);
    bind.Optional("teamIcon", teamIcon);
    bind.Optional("nodeReward", nodeReward);
  }

  void Fill(const RecyclingList& list, int index) override {
    if (cellTypel == CellType::member) {
      labelName->SetText(row.GetString("user_info", "name"));
    } else {
      labelName->SetText(teamData.GetString("name"));
      ShowBadge(teamIcon, teamData);
      PrizeTile::ShowFirst(nodeReward, row.Find("prize_list"), PrizeTile::Place::Row);
    }
    // The divider takes a place in the list but has no rank.
    const Json divider = list.sharedData.Find("divider");
    const int position = divider && divider.AsInt() >= 0 && index > divider.AsInt() ? index : index + 1;
    ShowRank(row.Has("ranking") ? row.GetInt("ranking") : position);
    starCount->SetText(row.GetInt("star"));
  }

  CellType cellTypel = CellType::team;
  Ref<Text> labelName, starCount;
  Ref<Image> teamIcon;
  Ref<Node> nodeReward;
};

TOVIK_COMPONENT(MasterMatchCell);
TOVIK_COMPONENT(PersonalMatchCell);
TOVIK_COMPONENT(TeamMatchCell);

}  // namespace tovik
