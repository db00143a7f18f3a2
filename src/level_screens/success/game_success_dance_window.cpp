/*
 * Brings the mascot to rest at endTrans at full scale: at once when the window opens without a
 * dance, otherwise by a tween of one second.
 */
#include "level_screens/success/game_success_dance_window.h"

namespace tovik {
namespace {

constexpr float kClimbTime = 1;

}  // namespace

TOVIK_WINDOW(GameSuccessDanceWindow);

void GameSuccessDanceWindow::OnShow(const Args& args) {
  GameSuccessWindow::OnShow(args);
  // StartDance is already moving the mascot here.
  if (args.GetOr(0, false)) return;
  tovikDanceTrans->SetLocalPosition(endTrans->LocalPosition());
  tovikDanceTrans->SetScale(1);
}

void GameSuccessDanceWindow::SetTovikDanceMoveAni() {
  tween::LocalMove(tovikDanceTrans, endTrans->LocalPosition(), kClimbTime);
  tween::Scale(tovikDanceTrans, 1, kClimbTime);
}

}  // namespace tovik
