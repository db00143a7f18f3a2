#pragma once

#include <cstddef>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <utility>

#include "framework/bus/notification_center.h"
#include "framework/facade/singleton.h"

namespace tovik {

/// The one bus that carries every notice of the game: the centre named "EventManager", to which it hands each call.
/// Code normally uses the functions below.
class EventManager final : public INotifierCenter, public Singleton<EventManager> {
 public:
  EventManager() : _notificationCenter(&NotificationCenter::GetInstance("EventManager")) {}

  void RegisterListener(std::string_view name, NoticeAction action, NoticeOwner owner, bool isOnce) override {
    _notificationCenter->RegisterListener(name, std::move(action), owner, isOnce);
  }
  bool RemoveListener(std::string_view name, const NoticeAction& action, NoticeOwner owner) override {
    return _notificationCenter->RemoveListener(name, action, owner);
  }
  void RemoveListener(NoticeOwner owner) override { _notificationCenter->RemoveListener(owner); }
  void DispatchNotice(std::string_view name, const Args& body) override {
    _notificationCenter->DispatchNotice(name, body);
  }
  bool HasListener(std::string_view name) { return _notificationCenter->HasListener(name); }
  bool HasListener(std::string_view name, NoticeOwner owner) { return _notificationCenter->HasListener(name, owner); }
  std::vector<std::string> NamesOf(NoticeOwner owner) { return _notificationCenter->NamesOf(owner); }

 private:
  NotificationCenter* _notificationCenter;
};

/// For a name that arrives at run time: a protocol key, a command, a name built from data. A notice's constant takes
/// the typed form below.
void SendNotification(std::string_view name, const Args& body = {});

namespace detail {

/// Whether a send of these values fits the payload: each converts to its value, and only optional values are left out.
template <size_t index, class Payload, class Values>
constexpr bool SendsAt() {
  using Value = std::tuple_element_t<index, Payload>;
  if constexpr (index < std::tuple_size_v<Values>) {
    return std::is_convertible_v<std::tuple_element_t<index, Values>, Value>;
  } else {
    return kIsOptional<Value>;
  }
}
template <class Payload, class Values>
inline constexpr bool kSends = false;
template <class... Payload, class... Values>
inline constexpr bool kSends<std::tuple<Payload...>, std::tuple<Values...>> = [] {
  if constexpr (kIsOpen<Payload...>) {
    return sizeof...(Values) <= 1;
  } else if constexpr (sizeof...(Values) > sizeof...(Payload)) {
    return false;
  } else {
    return []<size_t... index>(std::index_sequence<index...>) {
      return (SendsAt<index, std::tuple<Payload...>, std::tuple<Values...>>() && ...);
    }
    (std::index_sequence_for<Payload...>());
  }
}();

template <class P, class Value>
Arg PayloadArg(Value&& value) {
  if constexpr (kIsOptional<P>) {
    const P held(std::forward<Value>(value));
    return held ? Arg(*held) : Arg();
  } else if constexpr (std::is_same_v<std::decay_t<Value>, P>) {
    return Arg(value);
  } else {
    return Arg(P(std::forward<Value>(value)));
  }
}

}  // namespace detail

/// The body of a send of the notice: exactly the values of its payload, in order, or what converts to them; optional
/// values at the end may be left out. For what keeps a notice to send it later.
template <class... Payload, class... Values>
Args NoticeBody([[maybe_unused]] const Notice<Payload...>& notice, Values&&... values) {
  static_assert(detail::kSends<std::tuple<Payload...>, std::tuple<Values...>>,
                "a send of this notice passes exactly the values of its payload, in order (or what converts to them)");
  if constexpr (detail::kIsOpen<Payload...>) {
    return Args(std::forward<Values>(values)...);
  } else {
    return [&]<size_t... index>(std::index_sequence<index...>) {
      using Payloads = std::tuple<Payload...>;
      std::tuple<Values&&...> given(std::forward<Values>(values)...);
      return Args{detail::PayloadArg<std::tuple_element_t<index, Payloads>>(std::get<index>(std::move(given)))...};
    }
    (std::index_sequence_for<Values...>());
  }
}

/// `SendNotification(NOTICE_PROP_USE, use)`: the values of the notice's payload, as `NoticeBody` takes them.
template <class... Payload, class... Values>
void SendNotification(const Notice<Payload...>& notice, Values&&... values) {
  SendNotification(notice.name, NoticeBody(notice, std::forward<Values>(values)...));
}

/// `RegisterListener(NOTICE_X, this, &Egg::OnX)`; `MakeNoticeAction` says what a listener may look like. Pass a
/// `NoticeAction` to be able to remove it by its action later.
template <class Self, class Function>
void RegisterListener(std::string_view name, const Self& owner, Function action, bool isOnce = false) {
  EventManager::Instance().RegisterListener(name, MakeNoticeAction(owner, std::move(action)), owner, isOnce);
}
/// The listener is checked against the notice's payload when it compiles.
template <class... Payload, class Self, class Function>
void RegisterListener(const Notice<Payload...>& notice, const Self& owner, Function action, bool isOnce = false) {
  EventManager::Instance().RegisterListener(notice.name, MakeNoticeAction(notice, owner, std::move(action)), owner,
                                            isOnce);
}

void RemoveListener(std::string_view name, NoticeOwner owner);
template <class... Payload>
void RemoveListener(const Notice<Payload...>& notice, NoticeOwner owner) {
  RemoveListener(notice.name, owner);
}
/// Takes that action from the owner's listener of the name.
void RemoveListener(std::string_view name, const NoticeAction& action, NoticeOwner owner);
/// Under every name.
void RemoveListener(NoticeOwner owner);

/// A base for listeners that are not components: models, facades, helpers. Its listeners end with it.
class NoticeListener {
 public:
  NoticeListener() = default;
  NoticeListener(const NoticeListener&) = delete;
  NoticeListener& operator=(const NoticeListener&) = delete;
  virtual ~NoticeListener() { RemoveListener(this); }

 protected:
  /// `name` is a notice's constant, or a text for a name that arrives at run time.
  template <class Name, class Function>
  void Listen(const Name& name, Function action) {
    RegisterListener(name, this, std::move(action));
  }
};

}  // namespace tovik
