/*
 * Passes ranked entries to a list and does the part of filling a row that the kinds of cell share,
 * leaving the rest to their Fill.
 */
#include "teams/shared/ranked_cell.h"

namespace tovik {

void FillRankList(TableShowSelfView& list, const Json& entries, std::string_view idKey, int ownId) {
  int ranking = 0;
  for (const Json& entry : entries.Items()) {
    if (entry.GetInt(idKey) == ownId) ranking = entry.GetInt("ranking");
  }
  // Turns a ranking counted from 1 into an index from 0: ranking 3 gives 2. Without an own entry,
  // or with a ranking of 0 or less, it gives -1.
  list.Setup(entries, std::max(ranking, 0) - 1);
}

void RankedCell::Bind(Binder& bind) {
  bind("toggleBg", toggleBg);
  bind("imgRank", medal);
  bind("textRank", rankText);
  bind("userBgObj", ownGround);
  bind("bottomImg", pinnedGround);
  bind.Optional("cup", cup);
  bind.Optional("cupNumber", cupNumber);
}

void RankedCell::Reload(RecyclingList& list, int, Json entry) {
  // The record is stored first, since IsOwn and Fill read it.
  data = std::move(entry);
  ShowPlace(list, IsOwn());
  const int ranking = data.GetInt("ranking");
  ShowRankMark(ranking, std::to_string(ranking));

  if (cup) {
    // A count of 0 hides the cup.
    cup->SetActive(data.GetInt("cups") > 0);
    cupNumber->SetText(data.GetInt("cups"));
  }
  Fill(list);
}

}  // namespace tovik
