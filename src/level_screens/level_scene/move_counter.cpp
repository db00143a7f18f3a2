/*
 * Changes the number of moves in one place, `UpdateMoves`, and carries the result to the level,
 * the two labels, the other topics and the end of the turn. Spending refreshes the red number at
 * once, while a grant waits for the notice that its animation is complete.
 */
#include "level_screens/level_scene/move_counter.h"

#include "engine/ui/text.h"
#include "framework/constants/notices/play.h"
#include "level_screens/info_view/game_info_view.h"
#include "level_screens/level_scene/end_of_turn.h"
#include "rules/board/fall_manager.h"
#include "rules/board/level_manager.h"
#include "rules/level/level.h"

namespace tovik {
namespace {

constexpr int kFewMoves = 5;
constexpr float kTipTime = 1.5f, kTipRise = 140;

}  // namespace

TOVIK_COMPONENT(MoveCounter);

void MoveCounter::OnSceneInit() { Listen(NOTICE_ADD_MOVES_COMPLETE_ANI, &MoveCounter::ChangeMovesAni); }

void MoveCounter::OnGameStart() { MoveText()->SetText(std::to_string(Game().moveCount)); }

Ref<Text> MoveCounter::MoveText() const {
  const GameInfoView& view = *Game().infoView;
  return view.lastFiveNum->node->IsActiveSelf() ? view.lastFiveNum : view.moveText;
}

void MoveCounter::UpdateMoves(int count, bool add) {
  GameLevelScene& game = Game();
  // Spending more than is left stops at 0: 2 moves less 3 gives 0, not -1.
  game.moveCount = std::max(0, game.moveCount + (add ? count : -count));
  game.level->SetCurrentMoves(game.moveCount);
  if (add) {
    // The total grows with the grant, which leaves `MovesUsed` unchanged.
    game.allMove += count;
  } else {
    if (game.moveCount == kFewMoves) ShowLastFiveTip();
    ChangeMovesAni();
    // Spending 0 refreshes the display without telling the topics that a move was made.
    if (count > 0) {
      for (const Ref<LevelTopic> topic : game.Topics()) topic->OnMovesSpent();
    }
  }
  if (game.moveCount == 0 || LevelManager::IsGameFinsh()) game.Topic<EndOfTurn>().Enter(TurnPhase::Ending);
  // Both labels are written, so the right number is there whichever of them `ChangeMovesAni` shows
  // next.
  for (const Ref<Text> number : {game.infoView->moveText, game.infoView->lastFiveNum}) {
    number->SetText(std::to_string(game.moveCount));
  }
  SendNotification(NOTICE_CHANGE_MOVE, game.moveCount);
  game.level->SetPropState(false);
}

void MoveCounter::ChangeMovesAni() {
  const GameInfoView& view = *Game().infoView;
  const bool few = Game().moveCount <= kFewMoves;
  const Ref<Node> red = view.lastFiveNum->node;
  view.moveText->SetActive(!few);
  red->SetActive(few);
  // The old loop has to end before the scale is reset, or it would go on changing the scale and
  // run beside the new one.
  pulse.Kill();
  red->SetScale(1);
  if (!few) return;
  pulse = tween::Sequence()
              .Append(tween::Scale(red, 1.4f, 0.3f))
              .Append(tween::Scale(red, 1.f, 0.3f))
              .AppendInterval(0.6f)
              .SetLoops(Tween::kForever);
}

void MoveCounter::ShowLastFiveTip() {
  const Ref<Node> tip = Game().infoView->lastFiveTip;
  // A tip still on screen may be partway up. Reading its height then would make that the resting
  // place, and the tip would climb further each time.
  if (tip->IsActiveSelf()) return;
  tip->SetActive(true);
  GameSetting::PlayEffect("UI_last_5_moves");
  const float restY = tip->LocalPosition().y;
  tween::LocalMoveY(tip, restY + kTipRise, 0.2f).SetDelay(kTipTime).SetEase(Ease::InBack).OnComplete(tip, [tip, restY] {
    tip->SetLocalY(restY);
    tip->SetActive(false);
  });
}

}  // namespace tovik
