/*
 * Picks the caption for a stage, main level or side level, and decides whether the hall may go on
 * to a level. The decision rests on the status and document of `MasterMatchModel`; a refusal ends
 * in a window or, without a connection, in a new login.
 */
#include "player/master_match/master_match_helper.h"

#include "engine/ui/text.h"
#include "framework/framework.h"
#include "player/activity_info/month_activity_helper.h"
#include "player/document/user_info_model.h"
#include "player/hall_facade/hall_facade.h"
#include "player/master_match/master_match_model.h"
#include "player/words/word.h"
#include "shell/login/shell_facade.h"
#include "shell/network/tcp.h"

namespace tovik {
namespace {

// Without a connection the status is not looked at. A joined player does not get here, so the
// update window is left for `none` and `lowLevel`.
void ExplainRefusal(MasterMatchStatus status) {
  if (!TCP::IsConnected()) {
    ShowToast(Word::GetWord("Tips_wrongcnt"));
    ShellFacade::Instance().Login(false);
  } else if (status == MasterMatchStatus::noJoin) {
    PopupWindow("MasterStartWindow");
  } else {
    PopupWindow(status == MasterMatchStatus::finished ? "MasterMatchWindow" : "ForceUpdateWindow");
  }
}

}  // namespace

bool MasterMatchHelper::isPlayMaster() { return MasterMatchModel::Instance().GetIsMasterModel(); }

void MasterMatchHelper::ChangeLevelText(Ref<Text> label, int level, bool isHallHome) {
  if (MonthActivityHelper::IsInSideLevel() && !isHallHome) {
    label->SetText(Word::Format("SQ30day_ads_tit", MonthActivityHelper::SideLevelIndex()));
  } else {
    // The number is taken as given, so callers must pass a stage while stages are played, as
    // `GetShowLevel` does.
    label->SetText(Word::Format(isPlayMaster() ? "H_Cham_start_stage" : "H_start_level", level));
  }
}

void MasterMatchHelper::ChangeLevelText(Ref<Text> label, bool isHallHome) {
  ChangeLevelText(label, MasterMatchModel::Instance().GetShowLevel(), isHallHome);
}

bool MasterMatchHelper::CheckCanPlayLevel() {
  const MasterMatchModel& match = MasterMatchModel::Instance();
  const MasterMatchStatus status = match.GetStatus();
  const bool joined = status == MasterMatchStatus::joinned;
  const bool entering = status == MasterMatchStatus::noJoin && match.GetBool("isEnter");
  // Level 1200 still needs no tournament. From 1201 on the player must have joined or have
  // accepted the entry prompt, which sets "isEnter" before the status changes.
  if (UserInfoModel::Instance().currentLevel() > MasterMatchModel::kLastMainLevel && !joined && !entering) {
    ExplainRefusal(status);
    return false;
  }
  // The end in whole seconds.
  const int64_t endSeconds = match.GetLong("end_time") / 1000;
  if (joined && GlobalFunc::CurrentTimeSec() > static_cast<double>(endSeconds)) {
    PopupWindow("MasterMatchWindow");
    return false;
  }
  HallFacade::DoNextTask(true);
  return true;
}

}  // namespace tovik
