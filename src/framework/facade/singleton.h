#pragma once

#include <fmt/core.h>

#include <atomic>
#include <mutex>
#include <string>
#include <typeinfo>

#include "engine/core/log.h"
#include "engine/scene/component.h"
#include "engine/scene/loop.h"
#include "engine/scene/scene.h"

namespace tovik {

/// Gives `T` one instance, made on first use with its parameterless constructor and never destroyed, so that a stored
/// callback may capture it. Its making is written to the log.
template <class T>
class Singleton {
 public:
  static T& Instance() {
    if (T* made = _instance.load(std::memory_order_acquire)) return *made;
    const std::scoped_lock lock(_synclock);
    if (!_instance.load(std::memory_order_relaxed)) {
      _instance.store(new T, std::memory_order_release);
      DevLog::Write(fmt::format("{}：创建了单例对象", ShortTypeName(typeid(T))));
    }
    return *_instance.load(std::memory_order_relaxed);
  }

 private:
  static inline std::atomic<T*> _instance = nullptr;
  static inline std::mutex _synclock;
};

/// The same, without the log line.
template <class T>
class SingletonBase {
 public:
  static T& Instance() {
    if (T* made = _instance.load(std::memory_order_acquire)) return *made;
    const std::scoped_lock lock(syslock);
    if (!_instance.load(std::memory_order_relaxed)) _instance.store(new T, std::memory_order_release);
    return *_instance.load(std::memory_order_relaxed);
  }

 private:
  static inline std::atomic<T*> _instance = nullptr;
  static inline std::mutex syslock;
};

/// The same for a component: the first one in the scene, else a new one on a node that scene changes leave alone
/// while `isGolbal` holds. Once the application is quitting there is none. A developer's build also records asking
/// too late and finding more than one.
template <class T>
class MonoSingleton : public Component {
 public:
  static Ref<T> Instance() { return Instance({}, {}); }

  /// Makes the instance on a node of this name, at this place, unless there is one already.
  static Ref<T> Instance(std::string hostName, Vec3 position) {
    [[maybe_unused]] static const bool watchesQuit = (Loop::OnQuit().Add(kNoOwner, [] { isQuitting = true; }), true);
    if (isQuitting) {
      if constexpr (kDebugBuild) {
        Errors::Record(
            fmt::format("[Singleton] {} already destroyed on application quit. Won't create again - returning null.",
                        FullTypeName(typeid(T))));
      }
      return {};
    }
    const std::scoped_lock lock(_lock);
    if (_instance) return _instance;
    const std::vector<Ref<T>> found = Scene::Root()->GetAllInChildren<T>(Search::Active);
    if (found.size() > 1 && kDebugBuild) {
      Errors::Record(fmt::format("[Singleton] {} should never be more than 1 in scene!", ShortTypeName(typeid(T))));
    }
    if (!found.empty()) return _instance = found.front();
    const Ref<Node> host =
        Node::Create(hostName.empty() ? fmt::format("(singleton) {}", FullTypeName(typeid(T))) : hostName);
    host->SetPosition(position);
    if (isGolbal) Scene::KeepAcrossScenes(host);
    return _instance = host->Add<T>();
  }

  static bool ApplicationIsQuitting() { return isQuitting; }

 protected:
  /// Where an object that lives for the whole run and draws nothing waits: far from anything drawn or tapped.
  static constexpr Vec3 kOutOfSight{9999999, 9999999, 9999999};
  /// Whether the node made for the instance outlives scene changes.
  static inline bool isGolbal = true;

 private:
  /// None until asked for, and again once its component is destroyed.
  static inline Ref<T> _instance;
  static inline std::recursive_mutex _lock;
  static inline bool isQuitting = false;
};

}  // namespace tovik
