#include "tests/support/game_test.h"

#include "app/game.h"
#include "engine/scene/scene.h"
#include "shell/loading/game_loading_scene.h"
#include "shell/login/shell_facade.h"
#include "tools/drive/returning_player.h"

namespace tovik {

GameTest::GameTest() { Game::Prepare(); }

void GameTest::Launch(int level) {
  if (level > 0) MakeReturningPlayer(level);
  Game::LoadFirstScene();
  // The scene changes at the end of the frame, and a game that ran before in this process is already set up.
  Loop::RunUntil([] { return ShellFacade::IsInit() && Scene::Name() == "login_scene"; }, 1);
}

void GameTest::AwaitScene() {
  const auto hasArrived = [] {
    return !IsShowing("LoginScene") && GameLoadingScene::Instance().GetStatus() == GameLoadingScene::Status::none;
  };
  if (!Loop::RunUntil(hasArrived, Driver::kPatience)) throw std::runtime_error("no scene appeared");
}

}  // namespace tovik
