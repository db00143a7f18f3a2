/*
 * Leads the player into the builder, from one building to another and back out. Entry and later
 * moves meet in ShowLevel, which prepares the model, preloads assets, sets up the scene and only
 * then starts it. The scene is kept in a static reference that Start fills, so the moves between
 * buildings need Start to have run first.
 */
#include "idle/facade/idle_facade.h"

#include "engine/solid/solid_camera.h"
#include "framework/framework.h"
#include "framework/screen/camera_helper.h"
#include "idle/model/idle_data_model.h"
#include "idle/packs/asset_loader.h"
#include "idle/site/idle_main_scene.h"
#include "player/words/word.h"
#include "shell/loading/game_loading_scene.h"

namespace tovik {
namespace {

// Hands Start to the loading screen during static initialisation; the comma expression yields true
// just so that there is a constant to initialise.
[[maybe_unused]] const bool kEnteredFromLoading = (GameLoadingScene::startIdle = IdleFacade::Start, true);

}  // namespace

IdleFacade& IdleFacade::Instance() {
  static IdleFacade facade;
  return facade;
}

void IdleFacade::Start(const Callback<>& finish) {
  // Comes first, because the level shown below is read from the model.
  IdleDataModel::Instance().FollowAccount();
  RunToEmptyScene([finish] {
    RunScene<IdleMainScene>([finish](Ref<IdleMainScene> scene) {
      ViewHelper::UICanvas = Scene::Find("Canvas");
      CameraHelper::CurrentCamera = scene->mainCamera;
      // Has to be set before ShowLevel, which takes its scene from here.
      instanceScene = scene;
      ShowLevel(IdleDataModel::Instance().Level, finish);
    });
  });
}

void IdleFacade::ShowLevel(int levelid, Callback<> finish) {
  IdleDataModel::Instance().PrepareLevel(levelid);
  IdleDataModel::Instance().OnShow();
  const Ref<IdleMainScene> scene = instanceScene;
  scene->wait = AssetLoader::Instance().PreloadAssetBundle("", scene, [scene, finish = std::move(finish)] {
    // The caller's `finish` runs once the building is set up, but before the site starts working.
    scene->Init(Callback<>(scene, [scene, finish] {
      finish();
      scene->StartIdle();
    }));
  });
}

void IdleFacade::GoToLevel(int levelid) {
  if (levelid == IdleDataModel::Instance().Level) return;
  // The old building's work must stop before the model is prepared for another level.
  instanceScene->StopIdle();
  ShowLevel(levelid, {});
}

void IdleFacade::GoNextLevel() {
  IdleDataModel& model = IdleDataModel::Instance();
  const int next = model.Level + 1;
  if (!model.GetLevelConfig(next)) return ShowToast(Word::GetWord("Idle_all_level_finished"));
  // Unlocking comes before the move, since a locked building would be replaced by the last
  // finished one.
  model.UnlockLevel(next);
  GoToLevel(next);
}

void IdleFacade::BackToCurrentLevel() { GoToLevel(IdleDataModel::Instance().InBuildingLevel); }

void IdleFacade::GoToHome() {
  IdleDataModel::Instance().OnHide();
  GameLoadingScene::ReturnFromBuild();
}

}  // namespace tovik
