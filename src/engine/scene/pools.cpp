/*
 * Hands out copies of templates and takes them back, with the bookkeeping in a component on an
 * inactive node of the scene. Each copy has a record of its template, its original scale and
 * whether it is free, kept while it is in use too; free copies are also listed per template. A
 * recycled copy is switched off and waits under that node until `Spawn` resets it.
 */
#include "engine/scene/pools.h"

#include "engine/scene/component.h"

namespace tovik {

/// Lives on the hidden node that the free copies wait under.
struct Pools::Store final : Component {
  struct Copy {
    Template source;
    Vec3 scale;
    bool isFree = false;
  };

  static Store& Current() {
    static Ref<Store> store;
    if (!store) {
      const Ref<Node> holder = Node::Create("Pools");
      holder->SetActive(false);
      store = holder->Add<Store>();
    }
    return *store;
  }

  Ref<Node> MakeCopy(Template source) {
    const Ref<Node> copy = source.Instantiate(node);
    copies[copy] = {source, copy->Scale()};
    return copy;
  }

  std::unordered_map<Ref<Node>, Copy> copies;
  std::map<Template, std::vector<Ref<Node>>> free;
};

void Pools::Prepare(Template source, int count) {
  if (!source) return;
  Store& store = Store::Current();
  for (auto& free = store.free[source]; std::ssize(free) < count;) {
    store.copies[free.emplace_back(store.MakeCopy(source))].isFree = true;
  }
}

Ref<Node> Pools::Spawn(Template source, Ref<Node> parent) {
  if (!source) return {};
  Store& store = Store::Current();
  Ref<Node> node;
  // The pop also runs after a hit, so the chosen copy leaves the list along with the dead ones
  // passed over.
  for (auto& free = store.free[source]; !node && !free.empty(); free.pop_back()) {
    if (free.back() && !free.back()->IsDoomed()) node = free.back();
  }
  if (!node) node = store.MakeCopy(source);

  Store::Copy& copy = store.copies.at(node);
  copy.isFree = false;
  // Off until it is placed, so that its components start running only under its final parent and
  // position.
  node->SetActive(false);
  node->SetScale(copy.scale);
  node->SetRotation(0);
  node->SetParent(parent);
  node->SetLocalPosition({});
  node->SetActive(true);
  return node;
}

void Pools::Recycle(Ref<Node> node) {
  if (!node || node->IsDoomed()) return;
  Store& store = Store::Current();
  const auto copy = store.copies.find(node);
  if (copy == store.copies.end()) return node->Destroy();
  // A second recycle would list the node twice and hand it to two users.
  if (std::exchange(copy->second.isFree, true)) return;

  const Template source = copy->second.source;
  ++node->generation;
  node->SetActive(false);
  // The code that gave the node back often still asks where it was.
  node->SetParentInPlace(store.node);
  // Listed last, so that a hook run by the steps above cannot be handed this node half moved.
  store.free[source].push_back(node);
}

}  // namespace tovik
