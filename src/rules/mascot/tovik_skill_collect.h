#pragma once

#include "engine/core/json.h"
#include "rules/board/goal_targets.h"
#include "rules/board/move_hold.h"

namespace tovik {

class SkillMeterFace;

/// The mascot's skill meter. Cleared cubes fill it; when it is full the mascot throws a bomb at a goal, in a side level
/// by itself and in a main level for an advertisement. The static functions answer for the meter of the running level,
/// and as for an idle one when there is none.
class TovikSkillCollect final : public Component {
 public:
  /// Sets the meter of this level up from its "TovikSkill" block; none hides it.
  static void Init(const Json& block);
  /// Whether a copy of a piece of that goal type is to fly to the meter, and where to, in the world.
  static bool MatchCollect(int goalType);
  static Vec3 GoalPosition();
  static bool IsBombInAir() { return instance && instance->isThrow; }
  /// Full, and waiting for its throw.
  static bool IsReady() { return instance && instance->isReady; }
  /// The throw needs no advertisement.
  static bool CanRelease() { return instance && instance->canRelease; }
  /// No piece is on its way to the meter.
  static bool CheckTovikCollectFinish();
  /// The level must not be decided yet: pieces fly to the meter, the bomb is in the air, or it is about to be thrown.
  static bool IsPending();
  /// The pieces on their way to the meter.
  static int CollectingCount();

 private:
  void Bind(Binder& bind) override;
  void OnCreate() override;

  void Configure(const Json& block);
  /// In a main level: an advertisement may pay for another throw.
  bool HasThrowsLeft() const { return canShowAd && (levelTimes <= 0 || releaseTimes < levelTimes); }
  void Collect();
  void OnFallFinish();
  void CheckAndReleaseSkill();
  void OnClickAdBtn();
  void OnClickHelpBtn();
  void OnAdWindowClose();
  void OnAdPlaySuccess();

  void PlaySkillAni();
  void MoveToTarget();
  void PostponeThrow();
  void ResetState();
  /// Keeps the level undecided while a full meter is about to throw by itself.
  void HoldWhileDue();

  static inline Ref<TovikSkillCollect> instance;

  Ref<SkillMeterFace> face;
  Ref<Node> startTrans;

  /// 0 in a level without a meter.
  int releaseCount = 0;
  int readyCount = 0, levelTimes = 0, goalType = 0;
  Const::TovikSkillType bombType = Const::TovikSkillType::DIAMOND_3;

  /// Pieces that have arrived since the last throw.
  int currentCount = 0;
  int releaseTimes = 0;
  /// Full, and waiting for its release.
  bool isReady = false;
  /// A piece has set off since the board was last at rest.
  bool isFall = false;
  /// The bomb is on its way: from the mascot's wind-up until it has gone off.
  MoveHold isThrow;
  /// Full, and about to throw without being asked.
  MoveHold due;
  /// Taps wait from the wind-up until the bomb has gone off.
  MoveHold throwInput;
  bool needShowWindow = false;
  /// The throw needs no advertisement.
  bool canRelease = false;
  bool canShowAd = false;
  GoalTargets targets;
};

}  // namespace tovik
