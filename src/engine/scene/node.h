#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/scene/render_layer.h"

namespace tovik {

class Component;
struct Element;

/// Whether a search also looks at inactive nodes.
enum class Search { Active, All };

/// One object of the scene tree: a name, a transform, a rectangle (0 by 0 unless set) and an active flag. It owns its
/// children and its components. Once destroyed it can still be read, but its place and active state no longer change.
class Node final : public Object {
 public:
  /// A new empty node, the last child of `parent` or a top-level node of the scene.
  static Ref<Node> Create(std::string name, Ref<Node> parent = {});
  ~Node() override;

  /// A copy of this subtree with its present placement and look, under `parent` (by default beside this node).
  /// Components start from their template values; see `Component::CopyLook`.
  Ref<Node> Clone(Ref<Node> parent = {}) const;
  /// Destroys the subtree at the end of the frame.
  void Destroy();
  /// Takes the children out of this node at once and destroys them at the end of the frame.
  void DestroyChildren();
  /// Destroyed, or going to be at the end of this frame.
  bool IsDoomed() const;

  std::string name;
  std::string tag;
  /// The names from the top of the scene, joined by '/'.
  std::string Path() const;
  /// Rises each time a pool takes the node back, so that a late callback can tell that it has been reused.
  int Generation() const { return generation; }

  // Active state.

  void SetActive(bool active);
  bool IsActiveSelf() const { return activeSelf; }
  bool IsActiveInHierarchy() const { return activeInHierarchy; }

  // Hierarchy.

  Ref<Node> Parent() const { return parent; }
  /// Becomes the last child of `newParent` (none: of the scene), keeping its local placement.
  void SetParent(Ref<Node> newParent);
  /// The same, but stays where it is in the world.
  void SetParentInPlace(Ref<Node> newParent);
  bool IsInside(Ref<Node> ancestor) const;

  int ChildCount() const { return static_cast<int>(children.size()); }
  /// Throws when there is no such child.
  Ref<Node> Child(int index) const { return children.at(index); }
  /// A copy, so the loop may add, move and destroy children.
  std::vector<Ref<Node>> Children() const { return {children.begin(), children.end()}; }
  /// The live list, for passes that change nothing.
  const std::vector<Node*>& ChildList() const { return children; }

  int SiblingIndex() const;
  /// The index is clamped.
  void SetSiblingIndex(int index);
  void SetAsFirstSibling() { SetSiblingIndex(0); }
  void SetAsLastSibling() { SetSiblingIndex(INT32_MAX); }

  /// The descendant at exactly this path of child names ("panel/title"), active or not; else none.
  Ref<Node> Find(std::string_view path) const;
  /// The nearest descendant of that name. Each further segment of a path is searched for under the one before.
  Ref<Node> FindDeep(std::string_view path, Search search = Search::All) const;
  /// The first node of the subtree, this one included and in tree order, that passes `test`.
  Ref<Node> FindIf(const std::function<bool(Node&)>& test, Search search = Search::All);

  // Components.

  template <class T>
  Ref<T> Add() {
    return static_cast<T*>(Add(std::make_unique<T>()));
  }
  /// Adds a component that needs nothing from a template.
  Component* Add(std::unique_ptr<Component> component);
  const std::vector<std::unique_ptr<Component>>& Components() const { return components; }

  template <class T>
  Ref<T> Get() const {
    return static_cast<T*>(FirstComponent(&Is<T>));
  }
  template <class T>
  Ref<T> GetOrAdd() {
    const Ref<T> found = Get<T>();
    return found ? found : Add<T>();
  }
  /// On this node or the nearest ancestor that has one.
  template <class T>
  Ref<T> GetInParents() const {
    return static_cast<T*>(FirstComponentAbove(&Is<T>));
  }
  /// On this node or the first descendant that has one.
  template <class T>
  Ref<T> GetInChildren(Search search = Search::All) const {
    return static_cast<T*>(FirstComponentBelow(&Is<T>, search));
  }
  template <class T>
  std::vector<Ref<T>> GetAllInChildren(Search search = Search::All) const {
    std::vector<Component*> found;
    CollectComponents(&Is<T>, search, found);
    std::vector<Ref<T>> result;
    result.reserve(found.size());
    for (Component* component : found) result.push_back(static_cast<T*>(component));
    return result;
  }

  // Transform. Rotations are in degrees, counter-clockwise about z.

  Vec3 LocalPosition() const { return localPosition; }
  void SetLocalPosition(Vec3 position);
  void SetLocalX(float x) { SetLocalPosition({x, localPosition.y, localPosition.z}); }
  void SetLocalY(float y) { SetLocalPosition({localPosition.x, y, localPosition.z}); }
  void SetLocalZ(float z) { SetLocalPosition({localPosition.x, localPosition.y, z}); }
  Vec3 Position() const { return World().origin; }
  void SetPosition(Vec3 position);

  Vec3 Rotation() const { return rotation; }
  void SetRotation(Vec3 degrees);
  void SetRotation(float degreesAboutZ) { SetRotation({0, 0, degreesAboutZ}); }

  Vec3 Scale() const { return scale; }
  /// A z of 0, as in `{2, 2}`, counts as 1.
  void SetScale(Vec3 factors);
  void SetScale(float factor) { SetScale({factor, factor, factor}); }
  Vec3 WorldScale() const;
  /// A further factor that belongs to a pressed control, so that it never fights with whatever animates the scale.
  float PressScale() const { return pressScale; }
  void SetPressScale(float factor);

  const Affine& World() const {
    if (worldStale) RefreshWorld();
    return world;
  }
  Vec3 ToWorld(Vec3 localPoint) const { return World().Point(localPoint); }
  Vec3 ToLocal(Vec3 worldPoint) const { return World().Inverse().Point(worldPoint); }

  // Rectangle. Anchors are fractions of the parent's rectangle; the pivot, a fraction of this one, is the local origin.

  Vec2 Size() const { return size; }
  void SetSize(Vec2 newSize);
  void SetWidth(float width) { SetSize({width, size.y}); }
  void SetHeight(float height) { SetSize({size.x, height}); }
  /// The size beyond the span of the anchors.
  Vec2 SizeDelta() const { return sizeDelta; }
  void SetSizeDelta(Vec2 delta);
  /// The pivot's offset from the anchors.
  Vec2 AnchoredPosition() const { return anchoredPosition; }
  void SetAnchoredPosition(Vec2 position);
  Vec2 AnchorMin() const { return anchorMin; }
  Vec2 AnchorMax() const { return anchorMax; }
  void SetAnchors(Vec2 min, Vec2 max);
  Vec2 Pivot() const { return pivot; }
  void SetPivot(Vec2 fraction);
  /// The lower left corner from the lower left anchor, and the upper right corner from the upper right anchor.
  Vec2 OffsetMin() const { return anchoredPosition - sizeDelta.Scaled(pivot); }
  Vec2 OffsetMax() const { return OffsetMin() + sizeDelta; }
  void SetOffsets(Vec2 min, Vec2 max);
  /// Covers the parent's rectangle and follows its size.
  void Stretch();
  Rect LocalRect() const { return {-size.Scaled(pivot), size - size.Scaled(pivot)}; }
  /// The upright box around the rectangle, in world units.
  Rect WorldRect() const;

  // Drawing.

  /// The node's own layer, else its parent's.
  RenderLayer Layer() const;
  std::optional<RenderLayer> OwnLayer() const { return layer; }
  /// Descendants without a layer of their own follow.
  void SetLayer(std::optional<RenderLayer> newLayer) { layer = newLayer; }
  /// Moves the whole subtree, dropping the descendants' own layers.
  void SetLayerDeep(RenderLayer newLayer);
  /// Multiplies the opacity of everything in the subtree.
  float Alpha() const { return alpha; }
  void SetAlpha(float value) { alpha = value; }

 private:
  friend class Scene;
  friend class Pools;
  friend class TemplateBuilder;
  friend class Binder;

  using ComponentTest = bool (*)(const Component*);

  template <class T>
  static bool Is(const Component* component) {
    return dynamic_cast<const T*>(component) != nullptr;
  }

  explicit Node(std::string name);

  Component* FirstComponent(ComponentTest test) const;
  Component* FirstComponentAbove(ComponentTest test) const;
  Component* FirstComponentBelow(ComponentTest test, Search search) const;
  void CollectComponents(ComponentTest test, Search search, std::vector<Component*>& found) const;
  Node* FindNearest(const std::function<bool(const Node&)>& test, Search search) const;

  /// Links and unlinks without telling components that their active state changed.
  void Attach(Node& newParent);
  void Detach();
  void RefreshActive();
  void MarkActive(bool parentActive, std::vector<Component*>& affected);
  void TellParent() const;
  void DestroyNow();
  void MarkSubtreeDestroyed();

  Vec2 AnchorPoint() const;
  void RefreshRect(bool pivotChanged = false);
  void RefreshWorld() const;
  void MarkWorldStale();

  Node* parent = nullptr;
  std::vector<Node*> children;
  std::vector<std::unique_ptr<Component>> components;
  /// The parent's hold on this node.
  Hold attachment;
  /// The template element that this node was made from, if any.
  const Element* source = nullptr;

  Vec3 localPosition, rotation, scale{1, 1, 1};
  mutable Affine world;
  Vec2 anchorMin{0.5, 0.5}, anchorMax{0.5, 0.5}, pivot{0.5, 0.5}, anchoredPosition, sizeDelta, size;
  float alpha = 1, pressScale = 1;
  int generation = 0;
  std::optional<RenderLayer> layer;
  mutable bool worldStale = true;
  bool activeSelf = true;
  bool activeInHierarchy = false;
  bool doomed = false;
  bool survivesSceneChange = false;
};

}  // namespace tovik
