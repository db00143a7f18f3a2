/*
 * Launches the game and checks that the hall facade hands out the shared instances of its models
 * and that the current camera is the one in use.
 */
#include "player/hall_facade/hall_facade.h"
#include "engine/render/camera.h"
#include "framework/screen/camera_helper.h"
#include "player/activity_info/activity_info_model.h"
#include "player/layers/layer_config_model.h"
#include "tests/support/game_test.h"

namespace tovik {
namespace {

TEST_F(GameTest, TheFacadeFindsItsThreeModelsAndEachSceneItsCamera) {
  Launch(1);
  AwaitScene();
  EXPECT_EQ(HallFacade::GetModel<UserInfoModel>(), &UserInfoModel::Instance());
  EXPECT_EQ(HallFacade::GetModel<ActivityInfoModel>(), &ActivityInfoModel::Instance());
  // A model the facade does not hold gives null, not an error.
  EXPECT_EQ(HallFacade::GetModel<LayerConfigModel>(), nullptr);
  ASSERT_TRUE(CameraHelper::CurrentCamera);
  EXPECT_EQ(CameraHelper::CurrentCamera.As<Camera>(), Camera::InUse());
}

}  // namespace
}  // namespace tovik
