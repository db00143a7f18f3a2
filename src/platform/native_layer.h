#pragma once

#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>

#include "engine/core/callback.h"
#include "engine/core/json.h"

namespace tovik {

/// An object of the native side as the engine's interop reaches it: a class by name, the static fields of that class,
/// and its static methods by name. The stand-in has four: the engine's player class, whose static "currentActivity"
/// is the running activity; the activity, whose class holds the framework object in "currentFrameworkHelper"; that
/// object, whose methods are the native layer's; and the application's own helper, which reaches the same methods.
class NativeObject {
 public:
  NativeObject() = default;
  /// The class of that name; an empty object when the native side has none.
  static NativeObject FindClass(std::string_view name);

  explicit operator bool() const { return !className.empty(); }
  const std::string& ClassName() const { return className; }
  /// A static field of the object's class; an empty object when it has none.
  NativeObject GetStatic(std::string_view field) const;
  /// A static method by name. One that the class lacks is a recorded error.
  void CallStatic(std::string_view method, std::initializer_list<Json> arguments = {}) const;
  /// The same for a method that gives back a text; the empty text for one that the class lacks.
  std::string CallStaticText(std::string_view method, std::initializer_list<Json> arguments = {}) const;

 private:
  explicit NativeObject(std::string className) : className(std::move(className)) {}

  std::string className;
};

/// The constants of the application's native classes.
struct AndroidSDKClass {
  /// The engine's player class, which exposes the running activity.
  static constexpr std::string_view kPlayerClass = "tovik.platform.NativePlayer";
  /// The application's own helper: the privacy terms, the notification permission and the device's identifiers.
  static constexpr std::string_view kHelperClass = "tovik.platform.AppHelper";
  /// The application's package id, the setting "package_id"; the install attribution is given it.
  static std::string UniqueID();
  /// The install attribution's developer key, the setting "attribution_key": configuration of the build, never logged
  /// or shown.
  static std::string DeveloperKey();
};

/// The desktop's stand-in for the phone's native layer: methods called by name, and text messages back. A message
/// always comes on a later frame, never inside the call, and never from outside the process. See docs/platform.md.
class NativeLayer {
 public:
  static constexpr std::string_view kAnswerMessage = "onSDKFunctionResponseBack";
  static constexpr std::string_view kDialogMessage = "onMsgFromAndroid";

  /// Starts the advertising service. `serverAddress` tells the store which server to report a paid order to.
  static void Start(std::function<std::string()> serverAddress);

  /// A method of the framework object. An unknown method is a recorded error.
  static void Call(std::string_view method, std::initializer_list<Json> arguments = {});
  /// How often a method has been called in this run.
  static int CallCount(std::string_view method);

  static Event<const std::string&>& OnMessage(std::string_view name);
  static void SendMessage(std::string_view name, std::string text);
  /// Sends the answer of that name with these further members; nothing for the empty name.
  static void Answer(std::string_view name, const Json& members = {});
};

}  // namespace tovik
