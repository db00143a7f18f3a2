/*
 * Arranges a node's children in a row, a column or a grid. Changes reach `Invalidate`, which
 * queues the layout once; in the layout phase `ApplyPending` runs `Apply` on the queue, in
 * repeated passes because resizing a node can queue further layouts. `Apply` collects boxes with
 * `Items` and hands them to `ArrangeLine` or `ArrangeGrid`, which work out the extent, let
 * `FitAround` resize the node and then place the boxes in the rectangle that it returns.
 */
#include "engine/ui/layout.h"

#include <algorithm>

#include "engine/scene/loop.h"
#include "engine/ui/text.h"

namespace tovik {
namespace {

/// A fitted layout resizes its node, which wakes the one above; this bounds layouts that never agree.
constexpr int kMaxPasses = 16;

std::vector<Ref<Layout>> pendingLayouts;

Vec2 Larger(Vec2 a, Vec2 b) { return {std::max(a.x, b.x), std::max(a.y, b.y)}; }

}  // namespace

TOVIK_COMPONENT(Layout);
TOVIK_COMPONENT(IgnoreLayout);

/// A child with the box that it takes up, and where in that box its origin lies.
struct Layout::Item {
  Node* node = nullptr;
  Vec2 size, pivot;

  // For a box of 100 by 40 with a centred pivot, the corner (10, 0) puts the origin at (60, 20).
  void PlaceAt(Vec2 lowerLeft) const {
    const Vec2 origin = lowerLeft + size.Scaled(pivot);
    node->SetLocalPosition({origin.x, origin.y, node->LocalPosition().z});
  }
};

void Layout::Bind(Binder& bind) {
  bind.Enum("direction", direction, {"horizontal", "vertical", "grid"});
  bind("spacing", spacing);
  bind("cell", cell);
  bind("columns", columns);
  bind("minSize", minSize);
  bind.Setter<std::string>("childAlign", [this](const std::string& text) { alignment = ParseAlignment(text); });
  bind.Setter<std::string>("fit", [this](const std::string& text) {
    // The position in the list is read as bits, 1 for x and 2 for y, so the order of the names
    // matters.
    const int axes = ParseChoice(text, {"none", "x", "y", "both"});
    fitWidth = axes & 1;
    fitHeight = axes & 2;
  });
  bind.Setter<std::vector<float>>("padding", [this](std::vector<float> sides) {
    if (sides.size() == 1) sides.resize(4, sides[0]);
    if (sides.size() != 4) throw std::invalid_argument("padding takes one number or four");
    // The four sides come as left, top, right, bottom.
    paddingMin = {sides[0], sides[3]};
    paddingMax = {sides[2], sides[1]};
  });
}

void Layout::SetSpacing(Vec2 value) {
  spacing = value;
  Invalidate();
}

void Layout::SetColumns(int value) {
  columns = value;
  Invalidate();
}

void Layout::SetAlignment(Vec2 value) {
  alignment = value;
  Invalidate();
}

void Layout::Invalidate() {
  // While arranging, the layout's own changes to sizes would otherwise queue it again.
  if (pending || arranging || !IsRunning()) return;
  [[maybe_unused]] static const bool hooked = (Loop::EachFrame(Phase::Layout, ApplyPending), true);
  pending = true;
  pendingLayouts.push_back(this);
}

void Layout::ApplyPending() {
  for (int pass = 0; pass < kMaxPasses && !pendingLayouts.empty(); ++pass) {
    // The queue is taken out first, so layouts queued meanwhile wait for the next pass. A layout
    // that `Force` has applied in between has `pending` cleared and is skipped.
    for (const Ref<Layout> layout : std::exchange(pendingLayouts, {})) {
      if (layout && std::exchange(layout->pending, false) && layout->IsRunning()) layout->Apply();
    }
  }
}

// Children go first, because a fitted child's size counts in its parent's extent.
void Layout::Force(Ref<Node> root) {
  for (Node* child : root->ChildList()) {
    if (child->IsActiveSelf()) Force(child);
  }
  if (const Ref<Layout> layout = root->Get<Layout>(); layout && layout->IsEnabled()) layout->Apply();
}

std::vector<Layout::Item> Layout::Items() {
  std::vector<Item> items;
  for (Node* child : node->ChildList()) {
    const Vec2 span = child->AnchorMax() - child->AnchorMin();
    // A child stretched on both axes takes its size from the node, so it is left out.
    if (!child->IsActiveSelf() || child->IsDoomed() || (span.x > 0 && span.y > 0) || child->Get<IgnoreLayout>())
      continue;
    Item& item = items.emplace_back(Item{child, child->Size(), child->Pivot()});
    const Ref<Text> text = child->Get<Text>();
    if (!text || (item.size.x > 0 && item.size.y > 0)) continue;
    // On a side without a length, a text spreads from its origin as it is aligned.
    if (item.size.x <= 0)
      std::tie(item.size.x, item.pivot.x) = std::pair(text->PreferredWidth(), text->Style().align.x);
    if (item.size.y <= 0)
      std::tie(item.size.y, item.pivot.y) = std::pair(text->PreferredHeight(), text->Style().align.y);
    // Removed first, so that repeated passes leave one subscription.
    text->onChanged.Remove(this);
    text->onChanged.Add(this, [this] { Invalidate(); });
  }
  return items;
}

void Layout::Apply() {
  if (std::exchange(arranging, true)) return;
  Guarded(node->name, [this] { direction == Direction::Grid ? ArrangeGrid(Items()) : ArrangeLine(Items()); });
  arranging = pending = false;
}

/// Resizes the node if it is to fit, and returns its rectangle without the padding.
Rect Layout::FitAround(Vec2 extent) {
  // An extent of 200 by 50 with 10 of padding on each side wants 220 by 70; `minSize` includes the
  // padding.
  const Vec2 wanted = Larger(extent + paddingMin + paddingMax, minSize);
  if (fitWidth || fitHeight)
    node->SetSize({fitWidth ? wanted.x : node->Size().x, fitHeight ? wanted.y : node->Size().y});
  return {node->LocalRect().min + paddingMin, node->LocalRect().max - paddingMax};
}

void Layout::ArrangeLine(std::span<const Item> items) {
  const bool horizontal = direction == Direction::Horizontal;
  const auto along = horizontal ? &Vec2::x : &Vec2::y, across = horizontal ? &Vec2::y : &Vec2::x;
  Vec2 extent;
  for (const Item& item : items) {
    extent.*along += item.size.*along + (&item != items.data() ? spacing.*along : 0);
    extent.*across = std::max(extent.*across, item.size.*across);
  }

  const Rect area = FitAround(extent);
  const Vec2 blockMin = area.min + (area.Size() - extent).Scaled(alignment);
  float used = 0;
  for (const Item& item : items) {
    Vec2 corner = area.min + (area.Size() - item.size).Scaled(alignment);
    // A column fills from the top: in an extent 100 high, a first item of 30 has its corner 70
    // above the block's bottom.
    corner.*along = horizontal ? blockMin.x + used : blockMin.y + extent.y - used - item.size.y;
    item.PlaceAt(corner);
    used += item.size.*along + spacing.*along;
  }
}

void Layout::ArrangeGrid(std::span<const Item> items) {
  Vec2 largest;
  for (const Item& item : items) largest = Larger(largest, item.size);
  const Vec2 cellSize(cell.x > 0 ? cell.x : largest.x, cell.y > 0 ? cell.y : largest.y), pitch = cellSize + spacing;
  // One spacing is added because the last cell needs none: 320 wide with cells of 100 and a
  // spacing of 10 gives 330 / 110, so 3 per row. The width is read before any fitting.
  const float room = node->Size().x - paddingMin.x - paddingMax.x + spacing.x;
  const int count = static_cast<int>(items.size());
  const int perRow = columns > 0 ? columns : std::max(1, static_cast<int>(room / std::max(pitch.x, 1.f) + 0.001f));
  const int rowCount = (count + perRow - 1) / perRow;
  const Vec2 extent = count > 0 ? pitch.Scaled(Vec2(std::min(perRow, count), rowCount)) - spacing : Vec2();

  const Rect area = FitAround(extent);
  const float top = area.min.y + (area.Size().y - extent.y) * alignment.y + extent.y;
  for (int i = 0; i < count; ++i) {
    // Each row is aligned by its own number of cells: of 7 items in rows of 3, the last one stands
    // alone.
    const int row = i / perRow, inRow = std::min(perRow, count - row * perRow);
    const float left = area.min.x + (area.Size().x - inRow * pitch.x + spacing.x) * alignment.x;
    const Vec2 cellCorner(left + i % perRow * pitch.x, top - row * pitch.y - cellSize.y);
    items[i].PlaceAt(cellCorner + (cellSize - items[i].size) / 2);
  }
}

}  // namespace tovik
