/*
 * Keeps the streak in the player's document and parks it in the running data during a main level.
 * `CrownLevelClear` and `CrownLevelResume` must come as a pair, and `CountResult` then adds the
 * win or ends the streak.
 */
#include "player/activity_info/crown_helper.h"

#include "framework/constants/activity_codes.h"
#include "player/activity_info/month_activity_helper.h"
#include "player/document/user_info_model.h"
#include "player/running/game_running_data.h"

namespace tovik {
namespace {

constexpr int kDefaultUnlockLevel = 52;

void SetLevel(int level) { UserInfoModel::Instance().Game()["crownData"].Set("level", level); }

}  // namespace

int CrownHelper::Level() { return UserInfoModel::Instance().GetInt("game", "crownData", "level"); }

int CrownHelper::UnlockLevel() {
  const Json level = GetModelData(ModelName::kLayerConfig).Find("activity", KvConst::ActivityKey::crownActivity);
  return level ? level.GetInt() : kDefaultUnlockLevel;
}

void CrownHelper::CrownLevelClear() {
  if (MonthActivityHelper::IsInSideLevel()) return;
  // Parked before the level is set to 0, or `CrownLevelResume` would bring back 0.
  GameRunningData::Instance().lastGameData.crownLevel = Level();
  if (Level() > 0) SetLevel(0);
}

void CrownHelper::CrownLevelResume() {
  if (!MonthActivityHelper::IsInSideLevel()) SetLevel(GameRunningData::Instance().lastGameData.crownLevel);
}

void CrownHelper::CountResult(bool won) {
  // After a win this is already the next level. With an unlock level of 52, winning 51 gives 0 and
  // winning 52 gives 1.
  const int nextLevel = UserInfoModel::Instance().currentLevel();
  if (nextLevel < UnlockLevel()) return;
  if (!won) {
    SetLevel(0);
    GameRunningData::Instance().lastHallData.crownLevel = 0;
  } else {
    // The win that unlocks the streak is not part of it.
    SetLevel(nextLevel == UnlockLevel() ? 0 : std::min(Level() + 1, kMaxLevel));
  }
}

}  // namespace tovik
