/*
 * The `site` command writes a player's progress into IdleDataModel, prepares the building from it
 * and only then asks GameLoadingScene for the scene.
 */
#include "idle/model/idle_data_model.h"
#include "shell/loading/game_loading_scene.h"
#include "tools/drive/driver.h"

namespace tovik {
namespace {

/// Goes to the site as a player who has come that far.
void OpenSite(Driver& driver, Words& words) {
  IdleDataModel& model = IdleDataModel::Instance();
  const int level = words.Integer();
  if (!model.GetLevelConfig(level)) throw std::runtime_error("there is no such building");
  const double fraction = words.NumberOr(0);
  model.LvSpeed = model.LvWorker = model.LvBenifit = static_cast<int>(words.NumberOr(1));
  // For building 4 the finished ones become 1, 2, 3, and for building 1 the list is empty.
  model.FinishedLevel.resize(level - 1);
  std::iota(model.FinishedLevel.begin(), model.FinishedLevel.end(), 1);
  for (int reached = 1; reached <= level; ++reached) model.UnlockLevel(reached);
  model.InBuildingLevel = level;
  // The cast cuts off part of a piece: 0.5 of 25 parts gives 12.
  model.PartsUsed = static_cast<int>(fraction * model.GetLevelConfig(level)->partCount);
  model.PrepareLevel(level);
  GameLoadingScene::SetBuild();
  driver.Run("gone GameLoadingScene");
}

const bool kRegistered = Driver::Register({{"site BUILDING [FRACTION_BUILT] [UPGRADE_LEVEL]", OpenSite}});

}  // namespace
}  // namespace tovik
