// How `HallFacade` starts the hall.

#include "ads/analytics/bi_client_log.h"
#include "engine/render/camera.h"
#include "framework/framework.h"
#include "framework/screen/camera_helper.h"
#include "hall/scene/hall_main_scene.h"
#include "player/hall_facade/hall_facade.h"
#include "rules/level/level_loader.h"
#include "rules/resources/resource_manager.h"

namespace tovik {
namespace {

// The pause between the preloading of the windows and the call of `finish`.
constexpr float kSettleSeconds = 0.2f;

constexpr std::string_view kPreloadedWindows[] = {
    "HallGameTipWindow",           "HallMilestoneChestWindow",     "HallStarChestWindow",
    "HallCrownActivityWindow",     "HallPersonalMatchStartWindow", "OpenChestWindow",
    "HallPersonalMatchRankWindow", "HallTeamMatchRankWindow",      "HallTipWindow",
    "HallDailyCollectWindow",      "MonthActivityWindow"};

// Runs once the scene exists. The shared state is set first, then the scene, and the pieces are
// loaded last; `finish` comes 0.2 seconds after the last of them and the windows have been dealt
// with.
void Furnish(Ref<HallMainScene> scene, const Callback<>& finish) {
  LevelLoader::LoadLevel();
  ResourceManager::PreLoadAllNormalRes(ResourceManager::PreLoadLevelDiffTip(), "Skin2/");
  ResourceManager::PreloadCommonSounds(ResourceManager::hallCommonSound());
  ViewHelper::UICanvas = Scene::Find("Canvas");
  CameraHelper::CurrentCamera = Camera::InUse();
  // Has to be set before the routine below is started, since `HallFacade::LoadHallNeedPrefab`
  // reaches the scene through it.
  HallFacade::instanceScene = scene;
  scene->Init();
  const auto cal = [finish] {
    HallFacade::PreLoadHallUI();
    Timer::RegisterOnComplete(kSettleSeconds, kNoOwner, [finish] { finish(); });
  };
  scene->StartRoutine(HallFacade::LoadHallNeedPrefab({kNoOwner, cal}));
}

}  // namespace

Routine HallFacade::LoadHallNeedPrefab(Callback<> cal) { return instanceScene->LoadHallNeedPrefab(std::move(cal)); }

void HallFacade::PreLoadHallUI() {
  for (const std::string_view window : kPreloadedWindows) PreLoadWindw(window);
}

void HallFacade::Start(const Callback<>& finish) {
  BIClientLog::GAME_START_LOAD_HALL();
  // The hall is entered by way of an empty scene. `finish` is captured by value at each step,
  // because the reference passed in may be gone by the time the later callbacks run.
  RunToEmptyScene([finish] {
    ResourceManager::PreloadAtlasResByType("hall");
    RunScene("HallMainScene", [finish](Ref<ViewComponent> scene) { Furnish(scene.As<HallMainScene>(), finish); });
  });
}

}  // namespace tovik
