#include "level_screens/facade/game_facade.h"

#include "engine/render/camera.h"
#include "framework/framework.h"
#include "framework/screen/camera_helper.h"
#include "level_screens/level_scene/game_level_scene.h"
#include "rules/board/level_manager.h"
#include "rules/goals/collection_manager.h"
#include "rules/resources/resource_manager.h"
#include "shell/loading/game_loading_scene.h"

namespace tovik {
namespace {

/// Lets the scene build its board behind the loading screen.
constexpr float kSettleTime = 0.2f;

void Furnish(Ref<GameLevelScene> scene, const SwitchSceneData& enterData) {
  ResourceManager::PreloadCommonSounds(ResourceManager::gameCommonSound());
  ResourceManager::Preload("game", [&] {
    // A level that failed to load leaves the one held before; with none held there is nothing to play.
    if (ResourceManager::level.GetWidth() == 0) return;
    ViewHelper::UICanvas = scene->canvas;
    ViewHelper::GuideCanvas = scene->guide;
    CameraHelper::CurrentCamera = Camera::InUse();
    GameFacade::InstanceScene = scene;
    LevelPlay::running = scene;
    scene->Init(enterData);
    scene->SetActive(true);
  });
}

}  // namespace

GameFacade& GameFacade::Instance() {
  if (!_instance) _instance.reset(new GameFacade);
  return *_instance;
}

void GameFacade::Start(const SwitchSceneData& enterData, const Callback<>& finishCal) {
  RunToEmptyScene([=] {
    ResourceManager::PreloadAtlasResByType("game");
    RunScene<GameLevelScene>([=](Ref<GameLevelScene> scene) {
      const bool furnished = Guarded("level set-up", [&] { Furnish(scene, enterData); });
      Timer::RegisterOnComplete(kSettleTime, kNoOwner, [=] {
        if (!furnished || LevelManager::slots.empty()) BackHall();
        finishCal();
      });
    });
  });
}

void GameFacade::Restart(const SwitchSceneData& data) {
  if (InstanceScene) InstanceScene->GameStart(data);
}

void GameFacade::BackHall() {
  // The level's scene stays until the curtain has closed over it, but nothing that lands there counts any more.
  if (const Ref<CollectionManager> goals = CollectionManager::Instance()) goals->StopFlights();
  InstanceScene = nullptr;
  LevelPlay::running = nullptr;
  _instance.reset();
  GameLoadingScene::ShowHall({false, LoadingType::defaultType});
  GameSetting::fadeOutClip();
  Request("profile_rule", Json::Object({{"group", "open_chest_config"}}));
}

}  // namespace tovik
