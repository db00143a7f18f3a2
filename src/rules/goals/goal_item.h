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
  void AddToCount(int change) { SetCount(_isOk ? count : count + change, true); }
  /// Shows the count, or the tick once the goal is met and may be ticked.
  void UpdateUI(bool canPlay);
  /// A piece has landed on it; whether it was the last of its goal makes no difference.
  void PlayGoalCollectHit(bool isLast = false);

  int ItemType() const { return _itemType; }
  /// Below 0 only for bubbles, while soap is left.
  int Count() const { return count; }
  bool IsOk() const { return _isOk; }

 private:
  void Bind(Binder& bind) override;
  bool MayBeTicked() const;

  Ref<Animator> ani;
  int _itemType = 0;
  int count = 100;
  Lease goalEffect;

 public:
  /// Its place in the goal row, from 0.
  int goalIndex = 0;

 private:
  Ref<Image> goalSpr;
  /// The goal's name.
  std::string key;
  bool _isOk = false;
  Ref<Text> numLabel;
  Ref<Node> tick;
};

}  // namespace tovik
