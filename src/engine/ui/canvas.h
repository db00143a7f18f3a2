#pragma once

#include <optional>

#include "engine/scene/component.h"

namespace tovik {

/// Holds widgets, which are drawn and hit in tree order. A root canvas (one with no canvas above it) makes its node as
/// large as the screen, in design units, and keeps it over the camera's view. A nested one keeps its placement and can
/// give its subtree another sorting order; the render layer is the node's.
class Canvas final : public Component {
 public:
  bool IsRoot() const;

  /// Its own order, else that of the canvas above it, else 0.
  int SortingOrder() const;
  bool OverridesSorting() const { return order.has_value(); }
  /// None goes back to the order of the canvas above.
  void SetSortingOrder(std::optional<int> value) { order = value; }
  /// When false, touches pass through the whole subtree.
  void SetTakesInput(bool value) { takesInput = value; }

 private:
  void Bind(Binder& bind) override;
  void CopyLook(const Component& original) override;
  void OnEnable() override;
  void OnFirstFrame() override;
  void Arrange(DrawOrder& drawOrder) override;
  void Fit();

  std::optional<int> order;
  bool takesInput = true;
  /// Stays where its node is put even as a root.
  bool inWorld = false;
  bool fitted = false;
};

}  // namespace tovik
