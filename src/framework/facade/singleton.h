#pragma once

#include <string>
#include <typeinfo>

#include "engine/scene/component.h"
#include "engine/scene/loop.h"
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

/// The same for a component: the first one in the scene, else a new one on a node that scene changes leave alone.
/// Once the application is quitting there is none.
template <class T>
class MonoSingleton : public Component {
 public:
  static Ref<T> Instance() { return Instance({}, {}); }

  /// Makes the instance on a node of this name, at this place, unless there is one already.
  static Ref<T> Instance(std::string hostName, Vec3 position) {
    static Ref<T> instance;
    [[maybe_unused]] static const bool watchesQuit = (Loop::OnQuit().Add(kNoOwner, [] { isQuitting = true; }), true);
    const std::string_view name = ComponentTypes::NameOf(typeid(T));
    if (isQuitting) {
      Errors::Record(fmt::format(
          "[Singleton] tovik::{} already destroyed on application quit. Won't create again - returning null.", name));
      return {};
    }
    if (instance) return instance;
    const std::vector<Ref<T>> found = Scene::Root()->GetAllInChildren<T>(Search::Active);
    if (found.size() > 1) Errors::Record(fmt::format("[Singleton] {} should never be more than 1 in scene!", name));
    if (!found.empty()) return instance = found.front();
    const Ref<Node> host = Node::Create(hostName.empty() ? fmt::format("(singleton) tovik::{}", name) : hostName);
    host->SetPosition(position);
    Scene::KeepAcrossScenes(host);
    return instance = host->Add<T>();
  }

  static bool ApplicationIsQuitting() { return isQuitting; }

 protected:
  /// Where an object that lives for the whole run and draws nothing waits: far from anything drawn or tapped.
  static constexpr Vec3 kOutOfSight{9999999, 9999999, 9999999};

 private:
  static inline bool isQuitting = false;
};

}  // namespace tovik
