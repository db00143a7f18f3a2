#pragma once

#include <array>
#include <vector>

#include "board/core/slot.h"

/// Components of an earlier goal display. No scene carries them; the live ones are in rules/goals.
namespace tovik::older {

class CollectAnimation;

/// Where the cubes of one batch stand.
struct CollectData {
  /// `batch` must not be empty.
  CollectData(const std::vector<Ref<CollectAnimation>>& batch, Vec3 target);
  int MinYForX(int column) const { return minYForXs.at(column); }

  int MinX = 0, MaxX = 0;
  /// The target is no farther from the leftmost cube than from the rightmost.
  bool StartFromLeft = true;

 private:
  std::map<int, int> minYForXs;
};

/// A cube's flight to its goal: a drop, then a curve.
class CollectAnimation final : public Component {
 public:
  /// Only the first call before a `DoRecycle` counts.
  CollectAnimation& Prepare(int goalType, Ref<Slot> slot);
  /// Staggers the flight by its cell's place in the batch.
  void InsertDelays(const CollectData& data);
  void StartAnimation();
  void DoRecycle();

  Ref<SpriteRenderer> CollectSpriteRenderer;
  Ref<Slot> ReferencedSlot;
  Vec3 TargetPosition;
  int GoalType = 0, TopPanelGoalId = 0;
  float XDelay = 0, YDelay = 0, GoalImageScale = 1;

 private:
  bool isPrepared = false;
};

/// Gathers the flights of one frame by goal, and gives them their delays at its end.
class CollectManager final : public Component {
 public:
  static inline Ref<CollectManager> Instance;

  void Register(Ref<CollectAnimation> animation) { collects.at(animation->TopPanelGoalId).push_back(animation); }

 private:
  void OnCreate() override { Instance = this; }
  void OnLateUpdate() override;

  std::array<std::vector<Ref<CollectAnimation>>, 4> collects;
};

}  // namespace tovik::older
