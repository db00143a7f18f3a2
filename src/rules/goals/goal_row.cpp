/*
 * Hands the level's goals to the row's places in order, after resetting every place so that those
 * left over stay hidden.
 */
#include "rules/goals/goal_row.h"

#include "engine/ui/layout.h"
#include "rules/constants/item_tables.h"

namespace tovik {

TOVIK_COMPONENT(GoalRow);

void GoalRow::Bind(Binder& bind) {
  bind.Own(layout);
  bind.Children(".", places);
}

void GoalRow::Show(const std::vector<LevelGoal>& goals) {
  if (goals.size() > 1) layout->SetSpacing({Const::GOAL_SPACE.at(fmt::format("SPACE_{}", goals.size())) * 1.f, 0});
  for (const Ref<GoalItem> place : places) place->Reset();
  shown.clear();
  for (const LevelGoal& goal : goals) {
    // The index is read before the list grows, so the first goal takes place 0.
    const Ref<GoalItem> item = shown.emplace_back(places.at(shown.size()));
    item->SetActive(true);
    item->goalIndex = static_cast<int>(shown.size()) - 1;
    item->SetItemType(goal.itemName);
    item->SetCount(goal.count, false);
  }
}

}  // namespace tovik
