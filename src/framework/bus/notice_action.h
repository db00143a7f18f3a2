#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <tuple>
#include <type_traits>
#include <utility>

#include "engine/core/callback.h"
#include "framework/bus/args.h"
#include "framework/bus/notice.h"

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

template <class T>
inline constexpr bool kIsOptional = false;
template <class T>
inline constexpr bool kIsOptional<std::optional<T>> = true;

template <class... Payload>
std::tuple<Payload...> PayloadOf(const Notice<Payload...>&);

/// Whether a notice's body is open: its senders shape it, and its listeners read it as `const Args&`.
template <class... Payload>
inline constexpr bool kIsOpen = std::is_same_v<std::tuple<Payload...>, std::tuple<Args>>;

/// Whether a listener with these parameters fits the payload: it takes nothing, or each value as what it converts to.
template <class Payload, class Parameters>
inline constexpr bool kHears = false;
template <class... Payload, class... Parameters>
inline constexpr bool kHears<std::tuple<Payload...>, std::tuple<Parameters...>> = [] {
  if constexpr (sizeof...(Parameters) == 0) {
    return true;
  } else if constexpr (kIsOpen<Payload...>) {
    return (std::is_same_v<std::decay_t<Parameters>, Args> && ...) && sizeof...(Parameters) == 1;
  } else if constexpr (sizeof...(Parameters) != sizeof...(Payload)) {
    return false;
  } else {
    return ((std::is_convertible_v<Payload, Parameters> && !std::is_same_v<std::decay_t<Parameters>, Args>)&&...);
  }
}();

/// A value of the payload as it travels in the body: a value left out is none.
template <class P>
P ReadPayload(const Args& args, int index) {
  if constexpr (kIsOptional<P>) {
    return args.Has(index) ? P(args.Get<typename P::value_type>(index)) : P();
  } else {
    return args.Get<P>(index);
  }
}

template <class... Payload, class... Parameters, class Function>
NoticeAction Hear(const Notice<Payload...>&, const std::tuple<Parameters...>*, Function function) {
  static_assert(kHears<std::tuple<Payload...>, std::tuple<Parameters...>>,
                "a listener of this notice takes nothing, or exactly the values of its payload (const Args& only "
                "where the payload is Args)");
  if constexpr (sizeof...(Parameters) == 0 || kIsOpen<Payload...>) {
    return function;
  } else {
    return [function](const Args& args) mutable {
      [&]<size_t... index>(std::index_sequence<index...>) { function(ReadPayload<Payload>(args, index)...); }
      (std::index_sequence_for<Payload...>());
    };
  }
}

template <class Notice, class Function, class Result, class... Parameters>
NoticeAction HearLike(const Notice& notice, Function function, const std::function<Result(Parameters...)>*) {
  return Hear(notice, static_cast<const std::tuple<Parameters...>*>(nullptr), std::move(function));
}

template <class Notice, class Self, class Class, class Result, class... Parameters>
NoticeAction HearMethod(const Notice& notice, const Self& self, Result (Class::*method)(Parameters...)) {
  return Hear(notice, static_cast<const std::tuple<Parameters...>*>(nullptr),
              [target = static_cast<Class*>(&*self), method](Parameters... values) { (target->*method)(values...); });
}

}  // namespace detail

/// Makes a listener of a lambda or of a member function of `owner` for that notice. It takes nothing, or the values
/// of the payload, each as a type that the value converts to; `const Args&` only where the payload is `Args`.
template <class... Payload, class Self, class Function>
NoticeAction MakeNoticeAction(const Notice<Payload...>& notice, [[maybe_unused]] const Self& owner, Function function) {
  if constexpr (std::is_member_function_pointer_v<Function>) {
    return detail::HearMethod(notice, owner, function);
  } else {
    return detail::HearLike(notice, std::move(function),
                            static_cast<const decltype(std::function(function))*>(nullptr));
  }
}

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
