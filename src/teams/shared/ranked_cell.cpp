#include "teams/shared/ranked_cell.h"

#include "framework/constants/kv_const.h"

namespace tovik {

void FillRankList(TableShowSelfView& list, const Json& entries, std::string_view idKey, int ownId) {
  int ranking = 0;
  for (const Json& entry : entries.Items()) {
    if (entry.GetInt(idKey) == ownId) ranking = entry.GetInt("ranking");
  }
  list.Setup(entries, std::max(ranking, 0) - 1);
}

void RankedCell::Bind(Binder& bind) {
  bind("toggleBg", toggleBg);
  bind("imgRank", imgRank);
  bind("textRank", textRank);
  bind("userBgObj", userBgObj);
  bind("bottomImg", bottomImg);
  bind.Optional("cup", cup);
  bind.Optional("cupNumber", cupNumber);
}

void RankedCell::Reload(RecyclingList& list, int, Json entry) {
  data = std::move(entry);
  const bool isPinned = node->Parent() != list.Content();
  userBgObj->SetActive(IsOwn() && !isPinned);
  bottomImg->SetActive(isPinned);

  const int ranking = data.GetInt("ranking");
  const bool hasIcon = KvConst::RANK_ICON.contains(ranking);
  imgRank->SetActive(hasIcon);
  if (hasIcon) imgRank->SetSprite(KvConst::GetRankIcon(ranking));
  textRank->SetActive(!hasIcon);
  textRank->SetText(ranking);

  if (cup) {
    cup->SetActive(data.GetInt("cups") > 0);
    cupNumber->SetText(data.GetInt("cups"));
  }
  Fill(list);
}

}  // namespace tovik
