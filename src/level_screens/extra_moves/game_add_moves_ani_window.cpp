/*
 * Flies a "+5" style label to the move counter and hands the moves to the level when it lands.
 * OnShow resets the state, holds the input and starts the tween; Fly adds the curved path, and
 * Arrive starts the counting, frees the input and sends the moves on as a notice. Which notice it
 * is depends on the arguments of OnShow and on the flags from SetAddBoosterState. The window
 * closes itself a second after the landing.
 */
#include "level_screens/extra_moves/game_add_moves_ani_window.h"

#include "framework/constants/notices/board.h"
#include "framework/constants/notices/play.h"
#include "framework/helpers/auto_ease.h"
#include "level_screens/extra_moves/continues.h"
#include "level_screens/facade/game_facade.h"
#include "level_screens/level_scene/move_counter.h"
#include "rules/board/fall_manager.h"

namespace tovik {
namespace {

constexpr float kCloseDelay = 1;

Ref<Text> Counter() { return GameFacade::InstanceScene->Topic<MoveCounter>().MoveText(); }

}  // namespace

TOVIK_WINDOW(GameAddMovesAniWindow);

void GameAddMovesAniWindow::Bind(Binder& bind) {
  BaseWindow::Bind(bind);
  bind("image", image);
  bind("flyer", flyer);
  bind("startTrans", startTrans);
  bind("midTrans", midTrans);
  bind("countText", countText);
  bind("appearScale", appearScale);
  bind("startScale", startScale);
  bind("endScale", endScale);
  bind("delay", delay);
  bind("duration", duration);
  bind("textChangeTime", textChangeTime);
}

// To be called after the window is shown and before the label lands: OnShow sets both flags back
// to false, and HandOver reads them at the landing.
void GameAddMovesAniWindow::SetAddBoosterState(bool state, bool addSpin) {
  needAddFailNum = state;
  needAddSpinBooster = addSpin;
}

void GameAddMovesAniWindow::OnShow(const Args& args) {
  // Moves that are still on their way must not be lost to these.
  flight.Complete();
  StopRoutines();
  // An earlier landing may have scheduled a close one second later, which would shut the window in
  // the middle of the new flight.
  closing.Cancel();

  // The arguments are, in order, the moves, whether this is a bought continue and whether it came
  // from the sale. Without arguments it is a plain continue of 5 moves.
  count = args.GetOr(0, Continues::kMoves);
  canRevert = args.GetOr(1, true);
  isOffer = args.GetOr(2, false);
  SetAddBoosterState(false, false);
  countText->SetText(fmt::format("+{}", count));
  flyer->SetScale(appearScale);
  flyer->SetPosition(startTrans->Position());
  image->SetActive(true);
  input = FallManager::HoldInput("extra moves");

  // The label grows for the delay, then flies while it changes to its end scale. The path and the
  // second scaling share one duration, so both end as Arrive runs.
  flight = tween::Sequence()
               .Append(tween::Scale(flyer, startScale, delay))
               .AppendCallback(this, [this] { Fly(); })
               .Append(tween::Scale(flyer, endScale, duration))
               .OnComplete(this, [this] { Arrive(); });
}

void GameAddMovesAniWindow::Fly() {
  // The scene may have gone during the delay, and Counter needs it.
  if (!GameFacade::InstanceScene) return;
  StartRoutine(
      Auto::CurveToGlobal(flyer, midTrans->Position(), Counter()->node->Position(), duration, AutoEaseType::Linear));
}

void GameAddMovesAniWindow::Arrive() {
  if (!GameFacade::InstanceScene) return;
  // The counting starts before the moves are added, but it reads moveCount on each step and so
  // picks up the new total.
  CountUp();
  FallManager::FreeInput(input);
  HandOver();
  SendNotification(NOTICE_TRY_AGAIN);
  image->SetActive(false);
  closing = After(kCloseDelay, [this] { Close(); });
}

void GameAddMovesAniWindow::CountUp() const {
  const auto show = [game = GameFacade::InstanceScene, counter = Counter()](float toCome) {
    // Shows the total less what is still to come. With a total of 5 and 2.3 to come, the 2.3 is
    // rounded up to 3 and the counter reads 2. The lower bound keeps a negative number off the
    // screen.
    counter->SetText(std::max(0, game->moveCount - static_cast<int>(std::ceil(toCome))));
  };
  tween::Value(static_cast<float>(count), 0, textChangeTime, GameFacade::InstanceScene, show)
      .SetEase(Ease::Linear)
      .OnComplete(kNoOwner, [] { SendNotification(NOTICE_ADD_MOVES_COMPLETE_ANI); });
}

void GameAddMovesAniWindow::HandOver() const {
  if (!canRevert) {
    SendNotification(
        NOTICE_ADD_CHANGE_ONLY,
        Json::Object({{"count", count}, {"addFailNum", needAddFailNum}, {"addSpinBooster", needAddSpinBooster}}));
  } else if (isOffer) {
    // No count goes along, since the receiver of a sale adds its own fixed number of moves.
    SendNotification(NOTICE_ADD_CHANGE_BY_SALE);
  } else {
    SendNotification(NOTICE_ADD_CHANGE, count);
  }
}

}  // namespace tovik
