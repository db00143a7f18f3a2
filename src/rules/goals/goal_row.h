#pragma once

#include <vector>

#include "rules/goals/goal_item.h"
#include "rules/level/level_goal.h"

namespace tovik {

class Layout;

/// A level's goals side by side. Its children are the places, each a `GoalItem`.
class GoalRow final : public Component {
 public:
  /// Shows each goal with its full count, and hides the places left over. Throws when there are too few places.
  void Show(const std::vector<LevelGoal>& goals);
  /// The places in use, from the left.
  const std::vector<Ref<GoalItem>>& Items() const { return shown; }

 private:
  void Bind(Binder& bind) override;

  Ref<Layout> layout;
  std::vector<Ref<GoalItem>> places, shown;
};

}  // namespace tovik
