#pragma once

#include <string>
#include <typeinfo>

#include "engine/scene/component.h"
#include "engine/scene/scene.h"

namespace tovik {

/// Gives `T` one instance, made on first use and never destroyed, so that a stored callback may capture it.
template <class T>
class Singleton {
 public:
  static T& Instance() {
    static T& instance = *new T;
    return instance;
  }
};

/// The same for a component: the one in the scene, else a new one on a node that scene changes leave alone.
template <class T>
class MonoSingleton : public Component {
 public:
  static Ref<T> Instance() {
    static Ref<T> instance;
    if (!instance) instance = Scene::FindComponent<T>();
    if (!instance) {
      const Ref<Node> host = Node::Create("(singleton) " + std::string(ComponentTypes::NameOf(typeid(T))));
      Scene::KeepAcrossScenes(host);
      instance = host->Add<T>();
    }
    return instance;
  }
};

}  // namespace tovik
