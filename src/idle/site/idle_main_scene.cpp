#include "idle/site/idle_main_scene.h"

#include "engine/render/screen.h"
#include "framework/framework.h"
#include "idle/model/idle_data_model.h"

namespace tovik {

TOVIK_SCENE(IdleMainScene);

// TODO(idle/site): the site itself.

void IdleMainScene::OnCreate() { ViewHelper::UICanvas = Scene::Find("Canvas"); }

void IdleMainScene::LoadLevelAfter(float seconds, Callback<> finish) {
  After(seconds, [finish] {
    IdleDataModel& model = IdleDataModel::Instance();
    SendNotification(IDLE_LEVEL_LOADING);
    finish();
    model.OnStart();
    SendNotification(model.Level == model.InBuildingLevel ? IDLE_GAME_START : IDLE_GAME_WATCH);
    if (model.GetOffSceneDuration() >= 5) PopupWindow("IdleOfflineView");
    SendNotification(IDLE_LEVEL_READY);
  });
}

void IdleMainScene::StopIdle() { IdleDataModel::Instance().OnEnd(); }

std::optional<Vec2> IdleMainScene::PartOnScreen(int) const { return Screen::Size() / 2; }

}  // namespace tovik
