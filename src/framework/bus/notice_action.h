#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>

#include "engine/core/callback.h"
#include "framework/bus/args.h"

namespace tovik {

/// What a listener does with a notice's body. Copies are the same action: removing a listener by its action compares
/// them, so keep the one that was registered.
class NoticeAction {
 public:
  NoticeAction() = default;
  NoticeAction(std::nullptr_t) {}
  /// Of a function that takes the body, or nothing.
  template <class Function>
  requires(!std::is_same_v<std::decay_t<Function>, NoticeAction> &&
           (std::is_invocable_v<Function&, const Args&> || std::is_invocable_v<Function&>))
      NoticeAction(Function function) {
    std::function<void(const Args&)> wrapped;
    if constexpr (std::is_invocable_v<Function&, const Args&>) {
      wrapped = std::move(function);
    } else if (std::function<void()> nullary(std::move(function)); nullary) {
      wrapped = [nullary = std::move(nullary)](const Args&) { nullary(); };
    }
    if (wrapped) this->function = std::make_shared<const std::function<void(const Args&)>>(std::move(wrapped));
  }

  explicit operator bool() const { return function != nullptr; }
  void operator()(const Args& body) const { (*function)(body); }
  bool operator==(const NoticeAction& other) const { return function == other.function; }

 private:
  std::shared_ptr<const std::function<void(const Args&)>> function;
};

/// Who listens: a node or component, whose listeners end with it, or any other object by its address, which must
/// outlive its listeners.
struct NoticeOwner {
  /// None.
  NoticeOwner() = default;
  NoticeOwner(const Object* object) : object(object) {}
  NoticeOwner(const AnyRef& ref) : object(ref) {}
  NoticeOwner(const void* address) : address(address) {}

  bool operator==(const NoticeOwner&) const = default;
  bool IsNull() const { return !object.WasSet() && address == nullptr; }

  Owner object;
  const void* address = nullptr;
};

namespace detail {

template <class... Parameters, class Function>
NoticeAction Spread(Function function) {
  if constexpr ((std::is_same_v<std::decay_t<Parameters>, Args> || ...)) {
    return function;
  } else {
    return [function](const Args& args) mutable {
      [&]<size_t... index>(std::index_sequence<index...>) { function(args.Get<std::decay_t<Parameters>>(index)...); }
      (std::index_sequence_for<Parameters...>());
    };
  }
}

template <class Function, class Result, class... Parameters>
NoticeAction SpreadLike(Function function, const std::function<Result(Parameters...)>*) {
  return Spread<Parameters...>(std::move(function));
}

template <class Self, class Class, class Result, class... Parameters>
NoticeAction BindMethod(const Self& self, Result (Class::*method)(Parameters...)) {
  return Spread<Parameters...>(
      [target = static_cast<Class*>(&*self), method](Parameters... values) { (target->*method)(values...); });
}

}  // namespace detail

/// Makes a listener of a lambda or of a member function of `owner`. It may take nothing, `const Args&`, or the body's
/// values as typed parameters: `(int id, int count)`, `(const Json& result)`.
template <class Self, class Function>
NoticeAction MakeNoticeAction([[maybe_unused]] const Self& owner, Function function) {
  if constexpr (std::is_member_function_pointer_v<Function>) {
    return detail::BindMethod(owner, function);
  } else {
    return detail::SpreadLike(function, static_cast<const decltype(std::function(function))*>(nullptr));
  }
}

}  // namespace tovik
