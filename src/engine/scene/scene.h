#pragma once

#include <string>
#include <string_view>

#include "engine/core/callback.h"
#include "engine/scene/node.h"

namespace tovik {

/// The tree of everything that exists now.
class Scene {
 public:
  /// The parent of all top-level nodes. It is never destroyed.
  static Ref<Node> Root();
  /// The name given to the last finished `Load`.
  static const std::string& Name();

  /// In the next frame: destroys the top-level nodes that do not survive, instantiates the template of that name
  /// (nothing for the empty name) and calls `onLoaded`.
  static void Load(std::string name, Callback<> onLoaded = {});
  /// Makes `node` a top-level node that scene changes leave alone.
  static void KeepAcrossScenes(Ref<Node> node);

  /// The nearest node of that name or path; see `Node::FindDeep`.
  static Ref<Node> Find(std::string_view path, Search search = Search::Active);
  static Ref<Node> FindByTag(std::string_view tag, Search search = Search::Active);
  template <class T>
  static Ref<T> FindComponent(Search search = Search::Active) {
    return Root()->GetInChildren<T>(search);
  }

 private:
  friend class Node;
  friend class Component;
  friend class Loop;

  static void DestroyLater(Ref<Object> object);
  static void DestroyDoomed();
};

}  // namespace tovik
