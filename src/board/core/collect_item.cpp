/*
 * Reads a collector's settings from its level properties and asks the goals how many cubes are
 * flying to it.
 */
#include "board/core/collect_item.h"

#include "rules/goals/collection_manager.h"

namespace tovik {

std::string_view CollectItem::TextProperty(const ShapeSetup& setup, std::string_view key) {
  const auto found = setup.properties.find(key);
  return found == setup.properties.end() ? std::string_view() : found->second;
}

int CollectItem::IntProperty(const ShapeSetup& setup, std::string_view key) {
  // Trimmed first, so a 12 with spaces around it still reads as 12.
  return static_cast<int>(ToInteger(Trim(TextProperty(setup, key))).value_or(0));
}

int CollectItem::WaitCount() const {
  const Ref<CollectionManager> goals = CollectionManager::Instance();
  // Without a manager only the cubes that have arrived count towards the capacity.
  return goals ? goals->FeedsOnTheWay(*this) : 0;
}

void CollectItem::Init(const ShapeSetup& setup) {
  Capacity = IntProperty(setup, "capacity");
  Order = IntProperty(setup, "order");
  MatchType = IntProperty(setup, "matchType");
  _collectCount = 0;
}

}  // namespace tovik
