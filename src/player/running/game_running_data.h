#pragma once

#include <cstdint>

#include "framework/models/model_manager.h"

namespace tovik {

/// The result of a level; also the body of NOTICE_GAME_FINISH.
struct LastGameData {
  /// As shown to the player, so the stage in the master match.
  int level = -1;
  /// The stars that go to the star chest.
  int gainStar = -1;
  bool winFlag = false;
  float score = 0;
  int star = 0;
  /// The streak that the level was started with.
  int crownLevel = 0;
  int dailyCollectNum = 0;
  /// A side level was won for the first time.
  bool needPlayKeyAni = false;
  int winPlayTimes = 1;
};

/// What the hall showed before a level, for it to animate from afterwards.
struct LastHallData {
  LastHallData() = default;
  /// Mind the order: the crown comes before the hunt.
  LastHallData(int level, int hallBoxStar, int crownLevel, int hallHuntData, int hallDailyCollectData)
      : level(level),
        hallBoxStar(hallBoxStar),
        hallHuntData(hallHuntData),
        crownLevel(crownLevel),
        hallDailyCollectData(hallDailyCollectData) {}

  int level = -1;
  int hallBoxStar = -1;
  int hallHuntData = -1;
  /// -1 when no crown streak runs.
  int crownLevel = -1;
  int hallDailyCollectData = 0;
};

/// What one scene tells the next. Never saved.
class GameRunningData final : public BaseModel {
 public:
  static constexpr std::string_view kName = ModelName::kGameRunningData;
  static GameRunningData& Instance() { return GetModel<GameRunningData>(); }

  GameRunningData() : BaseModel(kName) {}

  /// A level scene is running.
  bool isGaming = false;
  /// The player is a guest.
  bool isLogout = true;
  /// The window that waits for the native layer is showing.
  bool isWaittingSDK = false;
  /// The running main level took a life at its start, which giving it up loses; none is taken during unlimited lives.
  bool lifeSpent = false;
  LastGameData lastGameData;
  LastHallData lastHallData;
};

}  // namespace tovik
