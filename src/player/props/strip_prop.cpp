/*
 * Connects reward strips to their templates and answers taps on the coin strip, which do nothing
 * outside the ranking window of the team match.
 */
#include "player/props/strip_prop.h"

#include "framework/framework.h"
#include "player/words/word.h"

namespace tovik {

TOVIK_COMPONENT(StripPropBase);
TOVIK_COMPONENT(StripPropCoin);

void StripPropBase::Bind(Binder& bind) { bind("textCount", textCount); }

void StripPropCoin::Bind(Binder& bind) {
  // Without the base call `textCount` would stay unbound, and `SetProp` needs it.
  StripPropBase::Bind(bind);
  bind("OnClickCoins", &StripPropCoin::OnClickCoins);
}

void StripPropCoin::OnClickCoins() {
  const Ref<Button> button = node->Get<Button>();
  if (!IsWindowOpen("HallTeamMatchRankWindow") || !button) return;
  button->SetInteractable(true);
  ShowToast(Word::GetWord("Tips_TT_50reward"));
}

}  // namespace tovik
