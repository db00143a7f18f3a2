/*
 * Keeps the node tree under one root and changes scenes by emptying and refilling it. Destruction
 * is delayed: objects gather in one shared list, which holds them until `DestroyDoomed` has walked
 * it to the end. A scene load runs as a posted call and drains that list itself before the new
 * template is built.
 */
#include "engine/scene/scene.h"

#include "engine/scene/component.h"
#include "engine/scene/loop.h"
#include "engine/templates/template.h"

namespace tovik {
namespace {

std::string currentName;

std::vector<Held<Object>>& Doomed() {
  static auto& doomed = *new std::vector<Held<Object>>;
  return doomed;
}

}  // namespace

Ref<Node> Scene::Root() {
  static Node* const root = [] {
    Node* node = new Node("");
    node->attachment = Hold(AnyRef(node));
    node->activeInHierarchy = true;
    return node;
  }();
  return root;
}

const std::string& Scene::Name() { return currentName; }

void Scene::Load(std::string name, Callback<> onLoaded) {
  Loop::Post(kNoOwner, [name = std::move(name), onLoaded = std::move(onLoaded)] {
    // What the old scene's last hooks leave at the top belongs to the old scene too.
    for (bool again = true; std::exchange(again, false); DestroyDoomed()) {
      for (const Ref<Node> node : Root()->Children()) {
        if (node->survivesSceneChange) continue;
        node->Destroy();
        again = true;
      }
    }
    // Set before the template is built, so code that runs during it already reads the new name.
    currentName = name;
    if (!name.empty()) Instantiate(name);
    onLoaded();
  });
}

void Scene::KeepAcrossScenes(Ref<Node> node) {
  // `Load` looks at the mark only on direct children of the root; deeper down, the node would go
  // with its ancestor.
  if (node->Parent() != Root()) node->SetParentInPlace({});
  node->survivesSceneChange = true;
}

Ref<Node> Scene::Find(std::string_view path, Search search) { return Root()->FindDeep(path, search); }

Ref<Node> Scene::FindByTag(std::string_view tag, Search search) {
  return Root()->FindIf([&](const Node& node) { return node.tag == tag; }, search);
}

void Scene::DestroyLater(Ref<Object> object) { Doomed().emplace_back(object); }

void Scene::DestroyDoomed() {
  // Hooks may doom more while the list is walked.
  for (size_t i = 0; i < Doomed().size(); ++i) {
    // A copy, since hooks that doom more can make the list grow and move its elements.
    const Ref<Object> object = Doomed()[i];
    if (const Ref<Node> node = object.As<Node>()) {
      node->DestroyNow();
    } else if (const Ref<Component> component = object.As<Component>()) {
      component->Finish();
      component->MarkDestroyed();
    }
  }
  Doomed().clear();
}

}  // namespace tovik
