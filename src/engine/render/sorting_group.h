#pragma once

#include <optional>

#include "engine/scene/component.h"

namespace tovik {

/// Draws its subtree as one thing: the orders inside only count among each other, and the whole sorts like a single
/// drawable on this node. For figures and items made of several sprites.
class SortingGroup final : public Component {
 public:
  int SortingOrder() const { return order.value_or(0); }
  void SetSortingOrder(std::optional<int> value) { order = value; }

 private:
  void Bind(Binder& bind) override;
  void CopyLook(const Component& original) override;
  void Arrange(DrawOrder& drawOrder) override;

  std::optional<int> order;
};

}  // namespace tovik
