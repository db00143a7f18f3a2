#pragma once

#include <span>
#include <vector>

#include "engine/templates/binder.h"

namespace tovik {

/// Lines up the active children of its node in a row, a column or a grid, and can fit the node around them. It works
/// once at the end of a frame in which a child was added, removed, shown, hidden or resized.
class Layout final : public Component {
 public:
  enum class Direction { Horizontal, Vertical, Grid };

  /// Brings every layout in the subtree up to date at once, for code that needs the result in this frame.
  static void Force(Ref<Node> root);

  void SetSpacing(Vec2 value);
  void SetColumns(int value);
  /// Where the children gather: (0, 0) is the lower left corner.
  void SetAlignment(Vec2 value);

 private:
  struct Item;

  void Bind(Binder& bind) override;
  void OnEnable() override { Invalidate(); }
  void OnRectChanged() override { Invalidate(); }
  void OnChildrenChanged() override { Invalidate(); }

  static void ApplyPending();
  void Invalidate();
  void Apply();
  std::vector<Item> Items();
  void ArrangeLine(std::span<const Item> items);
  void ArrangeGrid(std::span<const Item> items);
  Rect FitAround(Vec2 extent);

  Direction direction = Direction::Horizontal;
  Vec2 spacing, cell, alignment{0.5, 0.5}, minSize;
  /// Left and bottom; right and top.
  Vec2 paddingMin, paddingMax;
  int columns = 0;
  bool fitWidth = false, fitHeight = false;
  bool pending = false, arranging = false;
};

/// Marks a child that its parent's `Layout` leaves where it is, such as a background.
class IgnoreLayout final : public Component {};

}  // namespace tovik
