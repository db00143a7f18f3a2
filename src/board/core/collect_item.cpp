#include "board/core/collect_item.h"

namespace tovik {

int CollectItem::IntProperty(const ShapeSetup& setup, std::string_view key) {
  const auto found = setup.properties.find(key);
  return found == setup.properties.end() ? 0 : static_cast<int>(ToInteger(found->second).value_or(0));
}

void CollectItem::Init(const ShapeSetup& setup) {
  Capacity = IntProperty(setup, "capacity");
  Order = IntProperty(setup, "order");
  MatchType = IntProperty(setup, "matchType");
  waitCount = collectCount = 0;
}

}  // namespace tovik
