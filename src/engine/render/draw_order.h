#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <vector>

#include "engine/scene/node.h"

namespace tovik {

class Drawable;

/// One side of a line in the world.
struct HalfPlane {
  /// What lies to the left on the way from `from` to `to`.
  static HalfPlane LeftOf(Vec2 from, Vec2 to);
  /// Adds the insides of the edges of `area`, as `transform` takes it into the world, with corners of that radius.
  static void AddInsideOf(const Affine& transform, Rect area, float radius, std::vector<HalfPlane>& planes);

  /// Not negative on the inside.
  float Depth(Vec2 point) const { return normal.x * point.x + normal.y * point.y + offset; }

  Vec2 normal;
  float offset = 0;
};

/// The running drawables of the scene from back to front: the one order of drawing and of hit tests.
class DrawOrder {
 public:
  struct Entry {
    const Drawable* drawable = nullptr;
    /// Of the node and its ancestors.
    float alpha = 1;
    uint32_t firstCut = 0, cutCount = 0;
    bool takesInput = true;
  };

  /// `All` includes what cannot be seen because its group is transparent; `Touchable` is all that may take input.
  enum class Include { Visible, All, Touchable };

  void Collect(Include include);
  /// Of the running drawables that take input, the frontmost for which `test` holds, or null: the same as searching the
  /// order that `Collect(Include::All)` makes from the front, without sorting them all, which a hit test would do at
  /// each touch, and without visiting what takes no input.
  const Entry* Frontmost(const std::function<bool(const Entry&)>& test);
  size_t Count() const { return keys.size(); }
  const Entry& operator[](size_t index) const { return entries[keys[index].entry]; }
  /// The lines along which masks cut the entry.
  std::span<const HalfPlane> Cuts(const Entry& entry) const { return {cuts.data() + entry.firstCut, entry.cutCount}; }

  // For `Component::Arrange`; each holds for the component's node and all below it.

  void Add(const Drawable& drawable) { entries.push_back({&drawable}); }
  void BeginCanvas(const Node& node, std::optional<int> order, bool takesInput);
  void BeginGroup(const Node& node, std::optional<int> order);
  void BeginMask(const Node& node, Rect area, float radius);

 private:
  struct Key {
    /// The layer and the order.
    int64_t rank = 0;
    float depth = 0;
    uint32_t entry = 0;
  };
  struct Context {
    RenderLayer layer = RenderLayer::Default;
    int order = 0;
    std::optional<float> canvasDepth;
    Entry inherited;
  };

  /// Whether `a` is drawn before `b`; keys that are neither keep the order of the tree.
  static bool IsBehind(const Key& a, const Key& b) { return a.rank != b.rank ? a.rank < b.rank : a.depth > b.depth; }

  void VisitAll(Include what);
  void Visit(const Node& node, const Context& outer);
  Key KeyOf(const Node& node, std::optional<int> order) const;
  void SortFrom(size_t first);

  std::vector<Entry> entries;
  std::vector<Key> keys;
  std::vector<HalfPlane> cuts;
  Include include = Include::Visible;
  /// Of the node that is being visited.
  Context* context = nullptr;
  std::optional<Key> group;
};

}  // namespace tovik
