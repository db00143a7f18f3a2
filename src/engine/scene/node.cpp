/*
 * Keeps the scene tree: links between nodes, active state, destruction, searches and components. A
 * parent lists its children by plain pointer, while a hold stored in each child keeps it alive as
 * long as it is attached. A move goes through `Detach`, `Attach` and then `RefreshActive`, as the
 * first two leave the active flags stale. Destruction takes two steps: `Destroy` marks and queues,
 * and `DestroyNow` stops the components, finishes them, unlinks the node and marks the subtree.
 */
#include "engine/scene/node.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/strings.h"
#include "engine/scene/component.h"
#include "engine/scene/scene.h"

namespace tovik {

Node::Node(std::string name) : name(std::move(name)) {}

Node::~Node() {
  components.clear();
  for (Node* child : children) {
    child->parent = nullptr;
    child->attachment = {};
  }
}

Ref<Node> Node::Create(std::string name, Ref<Node> parent) {
  Node* node = new Node(std::move(name));
  node->SetParent(parent);
  return node;  // NOLINT(clang-analyzer-cplusplus.NewDeleteLeaks): the reference counts it
}

void Node::Destroy() {
  if (doomed || IsDestroyed()) return;
  doomed = true;
  Scene::DestroyLater(this);
}

void Node::DestroyChildren() {
  if (IsDestroyed()) return;
  for (Node* child : std::vector(children)) {
    child->Destroy();
    child->Detach();
    // Without a parent the child counts as inactive, so its components stop now and not at the end
    // of the frame.
    child->RefreshActive();
  }
}

bool Node::IsDoomed() const { return doomed || IsDestroyed() || (parent && parent->IsDoomed()); }

void Node::DestroyNow() {
  if (IsDestroyed()) return;
  // `Detach` below drops the parent's hold, which may be the last one.
  const Hold hold{AnyRef(this)};
  doomed = true;
  std::vector<Component*> affected;
  MarkActive(false, affected);
  for (Component* component : affected) component->RefreshRunning();

  affected.clear();
  // Collected afresh, since the hooks just run may have added or removed components. They finish
  // while the node is still linked and not yet marked destroyed.
  CollectComponents([](const Component*) { return true; }, Search::All, affected);
  for (Component* component : affected) component->Finish();
  Detach();
  MarkSubtreeDestroyed();
}

void Node::MarkSubtreeDestroyed() {
  MarkDestroyed();
  for (const auto& component : components) component->MarkDestroyed();
  for (Node* child : children) child->MarkSubtreeDestroyed();
}

// The root's name is left out: "title" in "menu" under the root gives "menu/title".
std::string Node::Path() const { return parent && parent->parent ? parent->Path() + "/" + name : name; }

void Node::SetActive(bool active) {
  if (activeSelf == active || IsDestroyed()) return;
  activeSelf = active;
  RefreshActive();
  TellParent();
}

void Node::RefreshActive() {
  // All flags are settled before any component hears of it, because a hook may change the tree again.
  std::vector<Component*> affected;
  MarkActive(parent && parent->activeInHierarchy, affected);
  for (Component* component : affected) component->RefreshRunning();
}

void Node::MarkActive(bool parentActive, std::vector<Component*>& affected) {
  const bool active = parentActive && activeSelf;
  // Below an unchanged node nothing needs a visit, as a child's state depends only on this flag
  // and its own.
  if (active == activeInHierarchy) return;
  activeInHierarchy = active;
  for (const auto& component : components) affected.push_back(component.get());
  for (Node* child : children) child->MarkActive(active, affected);
}

void Node::TellParent() const {
  if (!parent) return;
  for (size_t i = 0; i < parent->components.size(); ++i) parent->components[i]->OnChildrenChanged();
}

void Node::Attach(Node& newParent) {
  parent = &newParent;
  newParent.children.push_back(this);
  attachment = Hold(AnyRef(this));
  MarkWorldStale();
  RefreshRect();
  TellParent();
}

void Node::Detach() {
  if (!parent) return;
  // Searched from the end: the child that came last is the likeliest to leave first, as pooled nodes do.
  auto& siblings = parent->children;
  // The base of a reverse iterator is one past its element: for b in {a, b, c} it points at c, and
  // `std::prev` goes back to b.
  siblings.erase(std::prev(std::find(siblings.rbegin(), siblings.rend(), this).base()));
  // After the erase, so that the hooks see the new list, and before `parent` is cleared, which
  // `TellParent` needs.
  TellParent();
  parent = nullptr;
  attachment = {};
}

void Node::SetParent(Ref<Node> newParent) {
  if (IsDestroyed()) return;
  // Checked before `Detach`, so a throw leaves the tree as it was. A node counts as inside itself.
  if (newParent && newParent->IsInside(this)) throw std::logic_error("cannot put " + Path() + " inside itself");
  Detach();
  // A reference that was set but is now empty meant a parent that is gone; one never set means the
  // scene's root.
  if (newParent.WasSet() && !newParent) {
    // It shares the fate of the parent it was meant for.
    Destroy();
  } else {
    Attach(newParent ? *newParent : *Scene::Root());
  }
  RefreshActive();
}

void Node::SetParentInPlace(Ref<Node> newParent) {
  const auto worldRotation = [](const Node* node) {
    Vec3 sum;
    for (; node; node = node->parent) sum += node->rotation;
    return sum;
  };
  const auto divide = [](float a, float b) { return b != 0 ? a / b : a; };

  // Read before the move, which may change them all. A node at 30 degrees in a parent at 45 has 75
  // in the world, so under a parent at 20 it gets 55.
  const Vec3 position = Position(), turned = worldRotation(this), scaled = WorldScale();
  const Vec2 oldSize = size;
  SetParent(newParent);
  if (!parent || IsDestroyed()) return;
  const Vec3 outer = parent->WorldScale();
  SetScale({divide(scaled.x, outer.x), divide(scaled.y, outer.y), divide(scaled.z, outer.z)});
  SetRotation(turned - worldRotation(parent));
  SetSize(oldSize);
  SetPosition(position);
}

bool Node::IsInside(Ref<Node> ancestor) const {
  for (const Node* node = this; node; node = node->parent) {
    if (AnyRef(node) == ancestor) return true;
  }
  return false;
}

int Node::SiblingIndex() const {
  return parent ? static_cast<int>(std::ranges::find(parent->children, this) - parent->children.begin()) : 0;
}

void Node::SetSiblingIndex(int index) {
  if (!parent || IsDestroyed()) return;
  std::vector<Node*>& siblings = parent->children;
  std::erase(siblings, this);
  // Clamped to the list without this node: moving a in {a, b, c} to 1 gives {b, a, c}, and an
  // index of 2 or more puts it last.
  siblings.insert(siblings.begin() + std::clamp(index, 0, static_cast<int>(siblings.size())), this);
  TellParent();
}

Ref<Node> Node::Find(std::string_view path) const {
  const size_t slash = path.find('/');
  for (Node* child : children) {
    if (child->name != path.substr(0, slash)) continue;
    if (slash == path.npos) return child;
    // When a child of the right name lacks the rest of the path, a later sibling of the same name
    // still gets its turn.
    if (const Ref<Node> found = child->Find(path.substr(slash + 1)); found.WasSet()) return found;
  }
  return {};
}

Node* Node::FindNearest(const std::function<bool(const Node&)>& test, Search search) const {
  std::vector<Node*> queue = children;
  for (size_t i = 0; i < queue.size(); ++i) {
    Node* node = queue[i];
    if (search == Search::Active && !node->activeInHierarchy) continue;
    if (test(*node)) return node;
    queue.insert(queue.end(), node->children.begin(), node->children.end());
  }
  return nullptr;
}

Ref<Node> Node::FindDeep(std::string_view path, Search search) const {
  const size_t slash = path.find('/');
  Ref<Node> result;
  FindNearest(
      [&](const Node& node) {
        if (node.name != path.substr(0, slash)) return false;
        result = slash == path.npos ? const_cast<Node*>(&node) : node.FindDeep(path.substr(slash + 1), search);
        return result.WasSet();
      },
      search);
  return result;
}

Ref<Node> Node::FindIf(const std::function<bool(Node&)>& test, Search search) {
  if (search == Search::Active && !activeInHierarchy) return {};
  if (test(*this)) return this;
  for (size_t i = 0; i < children.size(); ++i) {
    if (const Ref<Node> found = children[i]->FindIf(test, search); found.WasSet()) return found;
  }
  return {};
}

Component* Node::Add(std::unique_ptr<Component> component) {
  Component* added = components.emplace_back(std::move(component)).get();
  added->AttachTo(*this);
  // Marked to match its node, since the lookups only show components whose destroyed state equals
  // the node's.
  if (IsDestroyed()) added->MarkDestroyed();
  added->RefreshRunning();
  return added;
}

Component* Node::FirstComponent(ComponentTest test) const {
  for (const auto& component : components) {
    // A destroyed node still shows what it had; a live one hides the components removed from it.
    if (component->IsDestroyed() == IsDestroyed() && test(component.get())) return component.get();
  }
  return nullptr;
}

Component* Node::FirstComponentAbove(ComponentTest test) const {
  Component* found = FirstComponent(test);
  return found || !parent ? found : parent->FirstComponentAbove(test);
}

Component* Node::FirstComponentBelow(ComponentTest test, Search search) const {
  if (search == Search::Active && !activeInHierarchy) return nullptr;
  Component* found = FirstComponent(test);
  for (size_t i = 0; !found && i < children.size(); ++i) found = children[i]->FirstComponentBelow(test, search);
  return found;
}

void Node::CollectComponents(ComponentTest test, Search search, std::vector<Component*>& found) const {
  if (search == Search::Active && !activeInHierarchy) return;
  for (const auto& component : components) {
    if (component->IsDestroyed() == IsDestroyed() && test(component.get())) found.push_back(component.get());
  }
  for (const Node* child : children) child->CollectComponents(test, search, found);
}

RenderLayer Node::Layer() const { return layer ? *layer : parent ? parent->Layer() : RenderLayer::Default; }

void Node::SetLayerDeep(RenderLayer newLayer) {
  // The test never passes, so the walk reaches the whole subtree. It clears this node's layer too,
  // which is why that is set afterwards.
  FindIf([](Node& node) {
    node.layer.reset();
    return false;
  });
  layer = newLayer;
}

}  // namespace tovik
