#include "tournaments/rankings/match_rank_cell.h"

#include "framework/framework.h"
#include "player/widgets/table_show_self_view.h"
#include "teams/shared/team_badge.h"

namespace tovik {

bool MatchRankCell::HasRankIcon(int ranking) { return KvConst::RANK_ICON.contains(ranking); }

void MatchRankCell::Bind(Binder& bind) {
  bind(rankIconName, imgRank);
  bind("labelRank", labelRank);
  bind("ranking4", ranking4);
  bind("bgSelf", bgSelf);
  bind("bottomImg", bottomImg);
  bind("left_line", leftLine);
  bind("right_line", rightLine);
  bind("OnClickCellEvent", &MatchRankCell::OnClickCellEvent);
}

void MatchRankCell::Reload(RecyclingList& list, int index, Json entry) {
  row = std::move(entry);
  teamData = row.Find("team_info").IsObject() ? row.Find("team_info") : Json();
  isTableShow = node->Parent() != list.Content();
  const auto* ranks = dynamic_cast<const TableShowSelfView*>(&list);
  bgSelf->SetActive(!isTableShow && ranks && index == ranks->GetSelfIndex());
  bottomImg->SetActive(isTableShow);
  leftLine->SetActive(!isTableShow);
  rightLine->SetActive(!isTableShow);
  if (!row.IsObject()) return;
  Fill(list, index);
}

void MatchRankCell::ShowRank(int ranking) {
  const bool hasIcon = HasRankIcon(ranking);
  imgRank->SetActive(hasIcon);
  if (hasIcon) imgRank->SetSprite(KvConst::GetRankIcon(ranking));
  labelRank->SetActive(!hasIcon);
  ranking4->SetActive(!hasIcon);
  // A rank below 1 is the server's way of saying "none".
  labelRank->SetText(ranking >= 1 ? std::to_string(ranking) : "-");
}

void MatchRankCell::ShowBadge(Ref<Image> image, const Json& team) {
  std::string badge = team.GetString("badge");
  for (size_t at; (at = badge.find("(clone)")) != std::string::npos;) badge.erase(at, 7);
  TeamBadge::Show(image, badge);
}

void MatchRankCell::OnClickCellEvent() {
  if (teamData) PopupWindow("HallOneUserBtn", {bgSelf->Position(), "viewteam", teamData});
}

}  // namespace tovik
