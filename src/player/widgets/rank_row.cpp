/*
 * Switches a row's grounds and its rank mark. The pinned copy is recognised by hanging outside the
 * list's content, so `ShowPlace` needs a row that already has its parent.
 */
#include "player/widgets/rank_row.h"

#include "framework/constants/kv_const.h"

namespace tovik {

bool RankRow::ShowPlace(const RecyclingList& list, bool isOwn) {
  const bool isPinned = node->Parent() != list.Content();
  // The pinned copy is the player's own row too; without the second test both grounds would show.
  ownGround->SetActive(isOwn && !isPinned);
  pinnedGround->SetActive(isPinned);
  return isPinned;
}

bool RankRow::ShowRankMark(int ranking, std::string_view text) {
  const bool hasMedal = KvConst::RANK_ICON.contains(ranking);
  medal->SetActive(hasMedal);
  if (hasMedal) medal->SetSprite(KvConst::GetRankIcon(ranking));
  rankText->SetActive(!hasMedal);
  rankText->SetText(text);
  return hasMedal;
}

}  // namespace tovik
