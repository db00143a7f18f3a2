#include "engine/render/draw_order.h"

#include <algorithm>

#include "engine/render/drawable.h"
#include "engine/scene/scene.h"

namespace tovik {
namespace {

constexpr int kEdgesPerRoundCorner = 10;

}  // namespace

HalfPlane HalfPlane::LeftOf(Vec2 from, Vec2 to) {
  const Vec2 normal(from.y - to.y, to.x - from.x);
  return {normal, -(normal.x * from.x + normal.y * from.y)};
}

void HalfPlane::AddInsideOf(const Affine& transform, Rect area, float radius, std::vector<HalfPlane>& planes) {
  const Vec3 x = transform.xAxis, y = transform.yAxis;
  const float determinant = x.x * y.y - x.y * y.x;
  const Vec2 half = area.Size() / 2;
  if (determinant == 0 || half.x <= 0 || half.y <= 0) {
    planes.push_back({.offset = -1});
    return;
  }
  radius = std::min({radius, half.x, half.y});
  const Vec2 centre = transform.Point(area.Center()).Xy();
  const int edgesPerCorner = radius > 0 ? kEdgesPerRoundCorner : 1;
  for (Vec2 side : {Vec2(1, 0), Vec2(0, 1), Vec2(-1, 0), Vec2(0, -1)}) {
    for (int edge = 0; edge < edgesPerCorner; ++edge) {
      const float angle = kPi / 2 * edge / edgesPerCorner;
      const Vec2 out = side * std::cos(angle) + Vec2(-side.y, side.x) * std::sin(angle);
      const float reach = std::abs(out.x) * (half.x - radius) + std::abs(out.y) * (half.y - radius) + radius;
      // Normals go through the inverse transpose.
      const Vec2 normal = Vec2(out.y * x.y - out.x * y.y, out.x * y.x - out.y * x.x) / determinant;
      planes.push_back({normal, reach - normal.x * centre.x - normal.y * centre.y});
    }
  }
}

void DrawOrder::Collect(Include what) {
  VisitAll(what);
  SortFrom(0);
}

const DrawOrder::Entry* DrawOrder::Frontmost(const std::function<bool(const Entry&)>& test) {
  VisitAll(Include::Touchable);
  // The keys are still in the order of the tree, which sorting keeps among equal keys: so the frontmost is the last
  // of those that nothing is in front of.
  const Key* front = nullptr;
  for (const Key& key : keys) {
    const Entry& entry = entries[key.entry];
    if ((!front || !IsBehind(key, *front)) && entry.takesInput && test(entry)) front = &key;
  }
  return front ? &entries[front->entry] : nullptr;
}

void DrawOrder::VisitAll(Include what) {
  include = what;
  entries.clear();
  keys.clear();
  cuts.clear();
  Visit(*Scene::Root(), {});
}

void DrawOrder::Visit(const Node& node, const Context& outer) {
  Context own = outer;
  own.layer = node.OwnLayer().value_or(outer.layer);
  own.inherited.alpha *= node.Alpha();
  if (include == Include::Visible && own.inherited.alpha <= 0) return;

  const size_t first = entries.size();
  context = &own;
  for (const auto& component : node.Components()) {
    if (component->IsRunning()) component->Arrange(*this);
  }
  // Only now, so that a canvas or a mask counts for the drawables of its own node whichever comes first.
  for (size_t i = first; i < entries.size(); ++i) {
    const Drawable* drawable = entries[i].drawable;
    entries[i] = own.inherited;
    entries[i].drawable = drawable;
    keys.push_back(KeyOf(node, group ? std::nullopt : drawable->order));
    keys.back().entry = static_cast<uint32_t>(i);
  }

  const std::optional<Key> groupKey = std::exchange(group, std::nullopt);
  // Nothing below a canvas that takes no input can take it.
  if (include != Include::Touchable || own.inherited.takesInput) {
    for (const Node* child : node.ChildList()) {
      if (child->IsActiveSelf()) Visit(*child, own);
    }
  }
  if (!groupKey) return;
  SortFrom(first);
  for (Key& key : std::span(keys).subspan(first)) key = {groupKey->rank, groupKey->depth, key.entry};
}

DrawOrder::Key DrawOrder::KeyOf(const Node& node, std::optional<int> order) const {
  return {.rank = (static_cast<int64_t>(context->layer) << 33) + order.value_or(context->order),
          .depth = context->canvasDepth && !order ? *context->canvasDepth : node.World().origin.z};
}

void DrawOrder::SortFrom(size_t first) {
  const std::span<Key> part = std::span(keys).subspan(first);
  // A lambda rather than the function itself, which would be passed as a pointer and called at each comparison.
  const auto isBehind = [](const Key& a, const Key& b) { return IsBehind(a, b); };
  if (!std::ranges::is_sorted(part, isBehind)) std::stable_sort(part.begin(), part.end(), isBehind);
}

void DrawOrder::BeginCanvas(const Node& node, std::optional<int> order, bool takesInput) {
  if (order) context->order = *order;
  // Widgets keep their tree order whatever depth a flight through the world has left them with.
  if (!context->canvasDepth) context->canvasDepth = node.Position().z;
  context->inherited.takesInput &= takesInput;
}

void DrawOrder::BeginGroup(const Node& node, std::optional<int> order) {
  group = KeyOf(node, order);
  context->order = 0;
}

void DrawOrder::BeginMask(const Node& node, Rect area, float radius) {
  Entry& inherited = context->inherited;
  const auto first = static_cast<uint32_t>(cuts.size());
  for (uint32_t i = 0; i < inherited.cutCount; ++i) cuts.push_back(cuts[inherited.firstCut + i]);
  HalfPlane::AddInsideOf(node.World(), area, radius, cuts);
  inherited.firstCut = first;
  inherited.cutCount = static_cast<uint32_t>(cuts.size()) - first;
}

}  // namespace tovik
