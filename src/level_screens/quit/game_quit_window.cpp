/*
 * Fills the quit question once, on the first frame, and acts on its quit button. Whether a level
 * scene exists decides everything: without one the hall part is shown and quitting ends the game,
 * with one the level part is shown and quitting gives the level up. The stakes are drawn for main
 * levels only, while a side level shows its key node instead.
 */
#include "level_screens/quit/game_quit_window.h"

#include "ads/analytics/bi_client_log.h"
#include "engine/scene/loop.h"
#include "framework/constants/level_state.h"
#include "framework/constants/notices/play.h"
#include "level_screens/facade/game_facade.h"
#include "level_screens/fail/fail_sequence.h"
#include "level_screens/out_of_moves/stake_tips.h"
#include "level_screens/win/win_sequence.h"
#include "player/running/game_running_data.h"
#include "player/words/word.h"
#include "rules/goals/collection_manager.h"

namespace tovik {

TOVIK_WINDOW(GameQuitWindow);

void GameQuitWindow::Bind(Binder& bind) {
  BaseWindow::Bind(bind);
  bind("gameWin", gameWin);
  bind("hallWin", hallWin);
  bind("panelNoCrown", panelNoCrown);
  bind("lifeLostNode", lifeLostNode);
  bind("lifeKeptNode", lifeKeptNode);
  bind("loseKeyNode", loseKeyNode);
  bind("stakes", stakes);
  bind("label1", label1);
  bind("OnClickQuitBtn", &GameQuitWindow::OnClickQuitBtn);
}

void GameQuitWindow::OnFirstFrame() { SetState(); }

void GameQuitWindow::SetState() {
  const Ref<GameLevelScene> game = GameFacade::InstanceScene;
  gameWin->SetActive(static_cast<bool>(game));
  hallWin->SetActive(!game);
  if (!game) return;
  // A win that came before this frame sends no further notice, so it is checked here first; the
  // listener below catches one that comes while the question is open.
  if (game->Topic<WinSequence>().HasWon()) return Close();
  Listen(NOTICE_GAME_WIN, &GameQuitWindow::Close);
  loseKeyNode->SetActive(KvConst::isInSideLevel);
  if (!KvConst::isInSideLevel) ShowStakes();
}

void GameQuitWindow::ShowStakes() {
  const bool crown = stakes->ShowCrown(), challenge = stakes->ShowChallenge();
  panelNoCrown->SetActive(!crown && !challenge);
  const bool lifeSpent = GameRunningData::Instance().lifeSpent;
  lifeLostNode->SetActive(lifeSpent);
  lifeKeptNode->SetActive(!lifeSpent);
  if (!crown && !challenge) return;
  label1->SetActive(true);
  // A challenge without a crown picks "QuitCollect_stn", a crown alone "QuitCrown_stn", and both
  // together "QuitCollectAndCrown_stn". With neither, the method has already returned.
  label1->SetText(Word::GetWord(!challenge ? "QuitCrown_stn" : crown ? "QuitCollectAndCrown_stn" : "QuitCollect_stn"));
}

void GameQuitWindow::OnClickQuitBtn() {
  const Ref<GameLevelScene> game = GameFacade::InstanceScene;
  if (!game) {
    BIClientLog::HALL_QUIT_BTN_CLICK(0, nullptr, 0);
    BIClientLog::GAME_APPLICATION_QUIT();
    return Loop::RequestQuit();
  }
  // Only a give-up that was accepted is logged and fades the sound, but the window closes either
  // way.
  if (game->Topic<FailSequence>().GiveUp()) {
    if (GameSetting::isEffect) GameSetting::fadeOutClip();
    BIClientLog::HALL_QUIT_BTN_CLICK(game->moveCount, CollectionManager::Instance()->GetRemainGoal(), 1);
  }
  Close();
}

}  // namespace tovik
