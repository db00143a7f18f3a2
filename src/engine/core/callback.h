#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/errors.h"
#include "engine/core/object.h"

namespace tovik {

using Action = std::function<void()>;

/// The node or component whose fields a stored function uses. Everything that stores a function asks for one, so that
/// no bare `this` can outlive its object.
class Owner : public AnyRef {
 public:
  constexpr Owner() = default;
  Owner(const Object* object) : AnyRef(object) {}
  Owner(const AnyRef& ref) : AnyRef(ref) {}

  /// There was an owner and it has been destroyed.
  bool IsGone() const { return WasSet() && !*this; }
};

/// For functions that capture only values, `Ref`s and things that live as long as the process (models, singletons).
inline constexpr Owner kNoOwner;

/// A function to be called later, written `{this, [this] { … }}`. It keeps its owner in memory and still runs after the
/// owner's destruction. Calling an empty callback does nothing.
template <class... Args>
class Callback {
 public:
  using Function = std::function<void(Args...)>;

  Callback() = default;
  Callback(std::nullptr_t) {}
  Callback(Owner owner, Function function)
      : body(function ? std::make_shared<const Body>(Body{Hold(owner), {}, std::move(function)}) : nullptr) {}

  /// A callback that holds nothing and does nothing once its owner is destroyed. This is the kind to store inside the
  /// owner's own subtree (a row that calls its list), where a holding one would never be freed.
  static Callback WhileAlive(Owner owner, Function function) {
    Callback result;
    result.body = std::make_shared<const Body>(Body{{}, owner, std::move(function)});
    return result;
  }

  explicit operator bool() const { return body && !body->guard.IsGone(); }

  void operator()(Args... args) const {
    if (!*this) return;
    // The function may overwrite the very field it is stored in.
    const std::shared_ptr<const Body> running = body;
    running->function(std::forward<Args>(args)...);
  }

 private:
  struct Body {
    Hold hold;
    Owner guard;
    Function function;
  };

  std::shared_ptr<const Body> body;
};

/// A list of listeners, called in the order they were added. A listener ends with its owner; one that throws is
/// recorded and does not stop the others. Changes made during a call count from the next call.
template <class... Args>
class Event {
 public:
  void Add(Owner owner, std::function<void(Args...)> function) {
    std::erase_if(listeners, [](const Listener& listener) { return listener.owner.IsGone(); });
    listeners.push_back({owner, Callback<Args...>::WhileAlive(owner, std::move(function))});
  }
  void Remove(Owner owner) {
    std::erase_if(listeners, [&](const Listener& listener) { return listener.owner == owner; });
  }
  void Clear() { listeners.clear(); }
  bool IsEmpty() const { return listeners.empty(); }

  void operator()(Args... args) const {
    for (const Listener& listener : std::vector(listeners)) Guarded("listener", [&] { listener.callback(args...); });
  }

 private:
  struct Listener {
    Owner owner;
    Callback<Args...> callback;
  };

  std::vector<Listener> listeners;
};

}  // namespace tovik
