/*
 * Shows or hides the countdown line from the distance that `RedPaperConfigModel` computes. Both
 * entry points end in `CountFrom` and differ only in the level they start from.
 */
#include "player/red_paper/red_paper_tip.h"

#include "framework/constants/level_state.h"
#include "framework/framework.h"
#include "player/document/user_info_model.h"
#include "player/red_paper/red_paper_config_model.h"
#include "player/words/word.h"

namespace tovik {
namespace {

constexpr int kFirstLevelWithTip = 3;

}  // namespace

TOVIK_COMPONENT(RedPaperTip);

void RedPaperTip::Bind(Binder& bind) { bind("label", label); }

void RedPaperTip::ShowAfterWin() { CountFrom(UserInfoModel::Instance().currentLevel() - 1); }

void RedPaperTip::ShowBeforeWin() {
  const int level = UserInfoModel::Instance().currentLevel();
  if (level < kFirstLevelWithTip) return SetActive(false);
  CountFrom(level);
}

void RedPaperTip::CountFrom(int level) {
  const RedPaperConfigModel& envelopes = RedPaperConfigModel::Instance();
  const bool isOn = !KvConst::isInSideLevel && envelopes.IsRunning();
  // With the current level at 8, `ShowAfterWin` counts from 7: an envelope at 7 gives 1, one at 9
  // gives 3. Zero for a switched-off activity and -1 in the master match both hide the line.
  const int distance = isOn ? envelopes.FindNextRedPaperLevel(level) : 0;
  SetActive(distance > 0);
  if (distance > 0) label->SetText(Word::Format(distance > 1 ? "RBopen2_stn3" : "RBopen2_stn4", distance));
}

}  // namespace tovik
