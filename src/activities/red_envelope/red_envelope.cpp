/*
 * Answers questions about envelopes from the shared config model, and turns a tap on a withdraw
 * button into either the withdrawal window or a tip.
 */
#include "activities/red_envelope/red_envelope.h"

#include "ads/analytics/bi_client_log.h"
#include "framework/framework.h"
#include "player/document/user_info_model.h"
#include "player/words/word.h"

namespace tovik::RedEnvelope {
namespace {

constexpr float kDefaultTarget = 20;

}  // namespace

std::string Amount(float amount) { return fmt::format("{:.2f}", amount); }

std::string Number(float amount) { return fmt::format("{}", amount); }

float Target() {
  const float target = Model().AmountMax();
  // A configured maximum of 0 or less gives way to 20.
  return target > 0 ? target : kDefaultTarget;
}

// The bound is inclusive: with LevelMax() at 10, a new player's win at 10 is local, one at 11 is
// not.
bool IsLocal(int wonLevel) { return Model().NewPlayer() && Model().LevelMax() >= wonLevel; }

std::string NextEnvelopeLine() {
  const int wins = Model().FindNextRedPaperLevel();
  return wins == -1 ? "" : Word::Format("RBopen2_stn2", wins);
}

void ShowTip(std::string_view word) { PopupWindow("RedPaperHwTipWindow", Word::GetWord(word)); }

bool TryWithdraw(std::string_view window, std::string_view platform, float balance, float target) {
  // Logged before the check, so that refused taps are counted too.
  BIClientLog::HW_REDPAPER_CLICK_BTN(window, platform, Amount(balance));
  // Amounts added up in floats may fall a hair short of the target that they reach.
  if (balance + 0.001f < target) {
    // Against a target of 20, a balance of 19.9995 passes and 19.99 ends here.
    ShowTip("RBC_tips_unquali");
    return false;
  }
  PopupWindow("RedPaperHwWithdrawWindow");
  return true;
}

}  // namespace tovik::RedEnvelope
