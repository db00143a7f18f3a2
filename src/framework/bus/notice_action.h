#pragma once

#include <functional>
#include <type_traits>
#include <utility>

#include "engine/core/callback.h"
#include "framework/bus/args.h"

namespace tovik {

using NoticeAction = std::function<void(const Args&)>;

/// Who listens: a node or component, whose listeners end with it, or any other object by its address, which must
/// outlive its listeners.
struct NoticeOwner {
  NoticeOwner(const Object* object) : object(object) {}
  NoticeOwner(const AnyRef& ref) : object(ref) {}
  NoticeOwner(const void* address) : address(address) {}

  bool operator==(const NoticeOwner&) const = default;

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
