#pragma once

#include <functional>
#include <mutex>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/core/callback.h"
#include "engine/core/json.h"
#include "engine/core/strings.h"
#include "shell/bridge/unity_sdk_event_type.h"

namespace tovik {

struct UnitySDKNotification {
  /// The event's name.
  std::string Message;
  /// Who sent it; none from the native layer.
  Ref<Object> Source;
  /// The answer's JSON text.
  std::string UserInfo;

  /// The answer; none if the text is not JSON.
  Json Parse() const { return Json::TryParse(UserInfo); }
};

using UnitySDKNotificationDelegate = std::function<void(const UnitySDKNotification&)>;

/// Where the native layer's answers are published; a table of its own beside the notice bus. Unlike the bus it chains a
/// second handler of the same name and target after the first.
///
///     UnitySDKNotificationCenter::defaultCenter().addEventLisener(
///         UnitySDKEventType::CHARGE_FAIL, this, [this](const UnitySDKNotification& event) { ChargeFail(event); });
class UnitySDKNotificationCenter {
 public:
  /// Who listens: a component, whose handlers end with it, or an object that lasts for the run.
  struct Target {
    template <class T>
    Target(const T* listener) : address(listener) {
      if constexpr (std::is_base_of_v<Object, T>) owner = listener;
    }
    bool operator==(const Target&) const = default;

    const void* address;
    Owner owner;
  };

  static UnitySDKNotificationCenter& defaultCenter();

  /// Throws `std::invalid_argument` if any of the three is missing.
  void addEventLisener(std::string_view name, Target target, UnitySDKNotificationDelegate handler);
  /// These three return whether there was anything to remove: with a handler, the target's last handler that is the
  /// same (the same function, or the same lambda expression), the target leaving once it has none.
  bool removeEventLisener(std::string_view name, Target target, const UnitySDKNotificationDelegate& handler);
  bool removeEventLisener(std::string_view name, Target target);
  bool removeEventLisener(std::string_view name);
  /// Runs the handlers target by target, in the order of registration. Changes that they make count from the next
  /// dispatch; one that throws ends this one.
  void dispatchEventLisener(std::string_view name, Ref<Object> source = {}, std::string userInfo = {});

 private:
  struct Chain {
    Target target;
    std::vector<UnitySDKNotificationDelegate> handlers;
  };

  /// The chains of the targets that are still there. Throws for the empty name.
  std::vector<Chain>& ChainsOf(std::string_view name);

  StringMap<std::vector<Chain>> chainsByName;
  /// A handler may add, remove and dispatch in turn.
  std::recursive_mutex lock;
};

}  // namespace tovik
