/*
 * Draws the common parts of a rank row and leaves the rest to the subclass. Reload keeps the entry
 * and its team, asks ShowPlace whether the row is pinned, and calls Fill, which can then use
 * ShowRank and ShowBadge on the stored row.
 */
#include "tournaments/rankings/match_rank_cell.h"

#include "framework/framework.h"
#include "player/widgets/table_show_self_view.h"
#include "teams/shared/team_badge.h"

namespace tovik {

void MatchRankCell::Bind(Binder& bind) {
  bind(rankIconName, medal);
  bind("labelRank", rankText);
  bind("ranking4", ranking4);
  bind("bgSelf", ownGround);
  bind("bottomImg", pinnedGround);
  bind("left_line", leftLine);
  bind("right_line", rightLine);
  bind("OnClickCellEvent", &MatchRankCell::OnClickCellEvent);
}

void MatchRankCell::Reload(RecyclingList& list, int index, Json entry) {
  row = std::move(entry);
  teamData = row.Find("team_info").IsObject() ? row.Find("team_info") : Json();
  const auto* ranks = dynamic_cast<const TableShowSelfView*>(&list);
  const bool isPinned = ShowPlace(list, ranks && index == ranks->GetSelfIndex());
  leftLine->SetActive(!isPinned);
  rightLine->SetActive(!isPinned);
  // Fill can rely on `row` being an object; any other entry stops here.
  if (!row.IsObject()) return;
  Fill(list, index);
}

void MatchRankCell::ShowRank(int ranking) {
  // A rank below 1 is the server's way of saying "none".
  ranking4->SetActive(!ShowRankMark(ranking, ranking >= 1 ? std::to_string(ranking) : "-"));
}

void MatchRankCell::ShowBadge(Ref<Image> image, const Json& team, BadgeName name) {
  constexpr std::string_view kCopy = "(clone)";
  std::string badge = team.GetString("badge");
  if (name == BadgeName::WithoutClone) {
    // Each search starts from the front again, so repeats go too: "red(clone)(clone)" becomes
    // "red".
    for (size_t at; (at = badge.find(kCopy)) != std::string::npos;) badge.erase(at, kCopy.size());
  }
  TeamBadge::Show(image, badge);
}

void MatchRankCell::OnClickCellEvent() {
  if (teamData) PopupWindow("HallOneUserBtn", {ownGround->Position(), "viewteam", teamData});
}

}  // namespace tovik
