/*
 * Takes one building from loading to teardown. Init asks for two packs, which may arrive in either
 * order; each answer sets its own flag and calls InitComplete, and the callback waits until both
 * flags are set. StartIdle then picks between watching a building, showing a finished one and
 * working on it. Only the last sets IsStart, which lets the model update and lets news of workers
 * through. StopIdle undoes all this and raises `showing`, which makes answers still on their way
 * worthless.
 */
#include "idle/site/idle_main_scene.h"

#include "ads/analytics/bi_client_log.h"
#include "engine/solid/solid_camera.h"
#include "framework/constants/notices/login.h"
#include "framework/framework.h"
#include "idle/camera/camera_controller.h"
#include "idle/facade/idle_facade.h"
#include "idle/model/idle_data_model.h"
#include "idle/packs/asset_loader.h"
#include "idle/site/building_site.h"
#include "player/words/word.h"
#include "shell/loading/game_loading_scene.h"

namespace tovik {
namespace {

constexpr float kBusDelay = 1;
constexpr double kShortestAbsence = 5;

IdleDataModel& Model() { return IdleDataModel::Instance(); }

}  // namespace

TOVIK_SCENE(IdleMainScene);

void IdleMainScene::Bind(Binder& bind) {
  ViewComponent::Bind(bind);
  bind.Own(cameraController);
  bind.Own(site);
  bind("mainCamera", mainCamera);
}

void IdleMainScene::OnCreate() { ViewHelper::UICanvas = Scene::Find("Canvas"); }

void IdleMainScene::OnEnable() {
  Model().RegistEvent();
  Listen(IDLE_GAME_FINISH, &IdleMainScene::OnGameFinish);
  // Before the work starts a change is passed over, because StartIdle brings the workers itself.
  Listen(IDLE_WORKER_CHANGE, [this] {
    if (IsStart) site->BringWorkers();
  });
}

void IdleMainScene::OnDisable() {
  RemoveAllLister();
  Model().UnregistEvent();
}

void IdleMainScene::OnUpdate() {
  if (IsStart) Model().Update();
}

void IdleMainScene::OnDestroy() {
  StopIdle();
  // Cleared only while it still points here, so that a scene which has already taken this one's
  // place stays registered.
  if (IdleFacade::instanceScene == this) IdleFacade::instanceScene = nullptr;
  Model().UnregistEvent();
  ViewComponent::OnDestroy();
}

void IdleMainScene::Init(Callback<> complete) {
  SendNotification(IDLE_LEVEL_LOADING);
  _loadCompleteCB = std::move(complete);
  // Both flags fall before the packs are asked for; cleared any later, they could wipe out an
  // answer that came at once.
  _sceneReady = _levelReady = false;
  site->LoadWorkerPrefab();
  LoadCurrentSceneAndLevel();
  IsStart = false;
}

void IdleMainScene::LoadCurrentSceneAndLevel() {
  const IdleLevelConfig* level = Model().GetLevelConfig(Model().Level);
  const IdleSceneConfig* surroundings = level ? Model().GetSceneConfig(level->scene) : nullptr;
  // Covers a missing level as well, since without one `surroundings` stays null; below this line
  // `level` can be dereferenced.
  if (!surroundings) return GiveUp();

  LoadPack(
      surroundings->bundleurl, Pack::Kind::Surroundings,
      [this](const Pack& pack) {
        site->InitScene(pack);
        _sceneReady = true;
        InitComplete();
      },
      [this](const std::string&) { GiveUp(); });

  // The ids are copied now rather than read from the model when the pack arrives, so the log names
  // the building that was asked for.
  const auto prepare = [this, id = level->levelid, scene = level->scene](const Pack& pack) {
    LoadLevelSuccess(pack, id, scene);
  };
  LoadPack(level->bundleurl, Pack::Kind::Building, prepare,
           [this, id = level->levelid, scene = level->scene](const std::string&) { LoadLevelFailed(id, scene); });
  BIClientLog::IDLE_LOADING(level->levelid);
}

void IdleMainScene::LoadLevelSuccess(const Pack& pack, int levelId, int sceneId) {
  const auto [low, high] = site->InitLevel(pack);
  // The heights come from the building just set up, and are passed on before InitComplete, whose
  // callback may go straight on to use the camera.
  cameraController->SetFocusHeight(low, high);
  _levelReady = true;
  InitComplete();
  BIClientLog::IDLE_DOWNLOAD("success", levelId, sceneId);
}

void IdleMainScene::LoadLevelFailed(int levelId, int sceneId) {
  BIClientLog::IDLE_DOWNLOAD("fail", levelId, sceneId);
  GiveUp();
}

void IdleMainScene::LoadPack(std::string_view url, Pack::Kind kind, std::function<void(const Pack&)> prepare,
                             std::function<void(std::string)> failed) {
  // Wraps either kind of answer with the value `showing` had at the request. If a pack was asked
  // for at 3 and StopIdle has since made it 4, the answer no longer matches and does nothing. The
  // parameter pack lets one wrapper serve both a Pack and an error string.
  const auto unlessOutdated = [this, asked = showing](auto action) {
    return [this, asked, action = std::move(action)](const auto&... pack) {
      if (asked == showing) action(pack...);
    };
  };
  AssetLoader::Instance().LoadAssetBundle(url, kind, this, unlessOutdated(std::move(prepare)),
                                          unlessOutdated(std::move(failed)));
}

void IdleMainScene::InitComplete() {
  // The member is emptied before the callback runs, so a callback that calls Init again keeps the
  // new one it has stored.
  if (_sceneReady && _levelReady) std::exchange(_loadCompleteCB, {})();
  SendNotification(IDLE_LEVEL_READY);
}

void IdleMainScene::GiveUp() {
  // A toast would not outlive this scene, so it waits for the hall.
  static const char kApology = 0;
  // Registered under the address of a static and not under `this`, so that it isn't tied to the
  // listeners this scene removes when it is disabled.
  RegisterListener(
      NOTICE_LOADING_FINISH, &kApology, [] { ShowToast(Word::GetWord("Idle_load_failed")); }, true);
  GameLoadingScene::ReturnFromBuild();
}

void IdleMainScene::StartIdle() {
  IdleDataModel& model = Model();
  cameraController->ResetToDefault();
  // The building on show need not be the one being built. With 3 on show, finished, and 4 next but
  // still locked, the finish is shown; if 4 is unlocked, or 3 is not finished, the player just
  // watches.
  if (model.Level != model.InBuildingLevel) {
    const bool awaitsNext = model.IsLevelFinished(model.Level) && !model.IsLevelUnlocked(model.InBuildingLevel);
    SendNotification(awaitsNext ? IDLE_GAME_FINISH : IDLE_GAME_WATCH);
  } else if (model.IsComplete()) {
    // It may have been the last building when it was finished, and be so no longer.
    if (model.hasNextLevel()) model.FinishLevel(model.Level);
    SendNotification(IDLE_GAME_FINISH);
  } else {
    // The one branch with real work: the camera stops turning by itself, and updates begin with
    // the next OnUpdate. The workers follow after kBusDelay, unless StopIdle cancels the wait.
    cameraController->autoRotation = false;
    IsStart = true;
    model.OnStart();
    wait = After(kBusDelay, [this] { site->BringWorkers(); });
    SendNotification(IDLE_GAME_START);
  }
  if (model.GetOffSceneDuration() >= kShortestAbsence) PopupWindow("IdleOfflineView");
}

// Runs for every IDLE_GAME_FINISH heard while enabled, including the ones StartIdle sends for a
// building that was finished earlier.
void IdleMainScene::OnGameFinish() {
  cameraController->autoRotation = true;
  Model().OnEnd();
  site->StartFireworks();
}

void IdleMainScene::StopIdle() {
  SendNotification(IDLE_LEVEL_LOADING);
  IsStart = false;
  // From here on, no answer to an earlier LoadPack passes its check.
  ++showing;
  wait.Cancel();
  Model().OnEnd();
  // When the scene goes, the site may have gone before it.
  if (site) site->Clear();
}

// The part is looked up on each call, and its position is read only if it exists.
std::optional<Vec2> IdleMainScene::PartOnScreen(int index) const {
  const Ref<Node> part = site->GetPartAt(index);
  return part ? std::optional(mainCamera->WorldToScreen(part->Position())) : std::nullopt;
}

}  // namespace tovik
