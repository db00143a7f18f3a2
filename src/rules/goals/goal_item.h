#pragma once

#include <string>

#include "engine/engine.h"

namespace tovik {

class Image;
class Text;

/// One goal on show: its icon, the number still to collect and, once that is none, a tick. The tick is final until
/// `Reset`, and freezes the count.
class GoalItem final : public Component {
 public:
  /// Hides it and takes the tick away.
  void Reset();
  /// A key of `Const::GOAL_TYPE`, which also takes a tick away; any other leaves the place as it is.
  void SetItemType(const std::string& goalName);
  /// `canPlay` lets a tick that appears make its sound.
  void SetCount(int value, bool canPlay);
  void AddToCount(int change) { SetCount(isOk ? count : count + change, true); }
  /// Shows the count, or the tick once the goal is met and may be ticked.
  void UpdateUI(bool canPlay);
  /// A piece has landed on it.
  void PlayGoalCollectHit();

  int ItemType() const { return itemType; }
  /// Its place in the goal row, from 0.
  int goalIndex = 0;
  /// Below 0 only for bubbles, while soap is left.
  int Count() const { return count; }
  bool IsOk() const { return isOk; }

 private:
  void Bind(Binder& bind) override;
  bool MayBeTicked() const;

  Ref<Animator> ani;
  Ref<Image> goalSpr;
  Ref<Text> numLabel;
  Ref<Node> tick;
  Lease goalEffect;
  /// The goal's name.
  std::string key;
  int itemType = 0, count = 100;
  bool isOk = false;
};

}  // namespace tovik
