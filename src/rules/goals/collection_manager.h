#pragma once

#include <map>
#include <string>

#include "engine/engine.h"

namespace tovik {

class Shape;

/// Keeps the goals of the running level. A component of the level scene.
/// TODO(rules/goals): the goal bar, the flights, the collectors and the mascot's meter; pieces count at once for now.
class CollectionManager final : public Component {
 public:
  static Ref<CollectionManager> Instance() { return instance; }
  /// A goal has been hit since the last move.
  static inline bool HasCollect = false;

  /// Credits an item. Whatever is needed of `shape` is read during the call.
  void Collect(Ref<Shape> shape, bool needAnim);
  void IncreaseGoal(int goalType);

  bool CheckSuccess() const { return IsComplete(); }
  bool CheckAniIsFinish() const { return true; }
  bool IsComplete() const;
  bool GetCollectComplete() const { return collectComplete; }
  std::map<int, int> GetRemainGoal() const { return remaining; }
  int GetGoalCount(int goalType) const { return remaining.at(goalType); }
  std::string GetRemainGoalScore() const { return "0.0"; }

 private:
  void OnCreate() override { instance = this; }
  void OnFirstFrame() override;

  static inline Ref<CollectionManager> instance;
  std::map<int, int> remaining;
  bool collectComplete = false;
};

}  // namespace tovik
