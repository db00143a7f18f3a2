#include "platform/native_layer.h"

#include "engine/core/strings.h"
#include "engine/scene/loop.h"
#include "engine/storage/settings.h"
#include "engine/text/encoding.h"
#include "platform/accounts.h"
#include "platform/ad_service.h"
#include "platform/analytics_sink.h"
#include "platform/app_store.h"

namespace tovik {
namespace {

using Method = void (*)(const Json& arguments);

// One count for both kinds of method, those that return text and those that do not.
StringMap<int>& CallCounts() {
  static StringMap<int> counts;
  return counts;
}

void Run(const StringMap<Method>& methods, std::string_view name, const Json& arguments) {
  const auto method = methods.find(name);
  if (method == methods.end()) return Errors::Record("The native layer has no " + std::string(name));
  method->second(arguments);
}

// The first argument is a JSON text. Its "cmd" picks the handler, which is given the whole object
// and reads its own members from it.
void RunCommand(const Json& arguments) {
  static const StringMap<Method> kCommands = {
      {"login", &Accounts::LogIn},
      {"loginByToken", &Accounts::LogInByToken},
      {"bindAccount", &Accounts::Link},
      {"getPayList", [](const Json&) { AppStore::ListProducts(); }},
      {"charge", &AppStore::Charge},
      // The stand-in's services need no addresses to start.
      {"initSdk", [](const Json&) {}},
  };
  const Json command = Json::TryParse(arguments.GetString(0));
  Run(kCommands, command.GetString("cmd"), command);
}

// The arguments go by position: centre x and y, width, height, and whether to show the feed once
// it has loaded.
void LoadFeed(const Json& arguments) {
  AdService::LoadFeed({arguments.GetFloat(0), arguments.GetFloat(1)}, {arguments.GetFloat(2), arguments.GetFloat(3)},
                      arguments.GetBool(4));
}

// Keeps a method known though it does nothing; a name missing from the table would be recorded as
// an error.
void Ignore(const Json&) {}

const StringMap<Method>& Methods() {
  static const StringMap<Method> kMethods = {
      {"callSDKFunction", &RunCommand},
      {"sendBiLog", [](const Json& call) { AnalyticsSink::Add("bi", call.GetString(0), call.GetString(1)); }},
      {"SendOperatingLog",
       [](const Json& call) { AnalyticsSink::Add("operating", call.GetString(0), call.GetString(1)); }},
      {"sendFireBaseLog", [](const Json& call) { AnalyticsSink::Add("firebase", "log", call.GetString(0)); }},

      {"ReInitAdSdk", [](const Json&) { AdService::Start(); }},
      {"LoadRewardAd", [](const Json&) { AdService::LoadRewarded(); }},
      {"PlayRewardedVideo", [](const Json&) { AdService::PlayRewarded(); }},
      {"LoadInterstitialAd", [](const Json&) { AdService::LoadInterstitial(); }},
      {"PlayInterstitialVideo", [](const Json&) { AdService::PlayInterstitial(); }},
      {"LoadBanner", [](const Json&) { AdService::LoadBanner(); }},
      {"ShowBannerVideo", [](const Json& call) { AdService::ShowBanner(call.GetString(0)); }},
      {"HideBannerVideo", [](const Json&) { AdService::HideBanner(); }},
      {"LoadNativeFeed", &LoadFeed},
      {"ShowNativeFeed",
       [](const Json& call) {
         AdService::ShowFeed({call.GetFloat(0), call.GetFloat(1)});
       }},
      {"HideNativeFeed", [](const Json&) { AdService::HideFeed(); }},

      {"showPolicyAlert", [](const Json&) { Accounts::AskForPrivacyTerms(); }},
      {"SurveyBean", [](const Json&) { Accounts::CheckRealName(); }},
      {"GetGoogleID", [](const Json&) { Accounts::TellDeviceIds(); }},
      {"IsPushPermission",
       [](const Json&) {
         // The value is the text "true", not a JSON boolean.
         NativeLayer::Answer("get_push_permission", Json::Object({{"isOpen", "true"}}));
       }},

      // A desktop asks for no permission and has no crash reporter to try.
      {"showNotificationAlert", &Ignore},
      {"TryJavaCrash", &Ignore},
      {"TryANRCrash", &Ignore},
      {"TryNativeCrash", &Ignore},
  };
  return kMethods;
}

using TextMethod = std::string (*)(const Json& arguments);

/// The native layer's own cipher of a text; the stand-in's is the same pair of codecs as its answers.
const StringMap<TextMethod>& TextMethods() {
  static const StringMap<TextMethod> kMethods = {
      // A desktop has neither identifier.
      {"getIMEI", [](const Json&) { return std::string(); }},
      {"getAndroidId", [](const Json&) { return std::string(); }},
      {"callNicaiEncode", [](const Json& call) { return Base64Encode(UrlEncode(call.GetString(0))); }},
      {"callNicaiDecode",
       [](const Json& call) {
         // Text that cannot be decoded gives the empty text instead of an exception, so a caller
         // cannot tell it from an encoded empty text.
         try {
           return UrlDecode(Base64Decode(call.GetString(0)));
         } catch (const std::exception&) {
           return std::string();
         }
       }},
  };
  return kMethods;
}

constexpr std::string_view kActivityClass = "tovik.platform.Activity";
constexpr std::string_view kFrameworkHelperClass = "tovik.platform.FrameworkHelper";

/// Class -> static field -> the class of the object that it holds.
const StringMap<StringMap<std::string_view>>& StaticFields() {
  // The path to the methods is `FindClass(kPlayerClass)`, then "currentActivity", then
  // "currentFrameworkHelper". The two classes without fields are listed all the same, because
  // `FindClass` knows only the names in this table.
  static const StringMap<StringMap<std::string_view>> kFields = {
      {std::string(AndroidSDKClass::kPlayerClass), {{"currentActivity", kActivityClass}}},
      {std::string(kActivityClass), {{"currentFrameworkHelper", kFrameworkHelperClass}}},
      {std::string(kFrameworkHelperClass), {}},
      {std::string(AndroidSDKClass::kHelperClass), {}},
  };
  return kFields;
}

}  // namespace

NativeObject NativeObject::FindClass(std::string_view name) {
  return StaticFields().contains(name) ? NativeObject(std::string(name)) : NativeObject();
}

// An empty object has an empty class name, which is not in the table, so a chain of calls that
// fails at one step stays empty to its end without a check in between.
NativeObject NativeObject::GetStatic(std::string_view field) const {
  const auto fields = StaticFields().find(className);
  if (fields == StaticFields().end()) return {};
  const auto found = fields->second.find(field);
  return found != fields->second.end() ? NativeObject(std::string(found->second)) : NativeObject();
}

namespace {

/// The framework object and the application's helper both reach the native layer's methods.
bool HasMethods(std::string_view className) {
  return className == kFrameworkHelperClass || className == AndroidSDKClass::kHelperClass;
}

}  // namespace

void NativeObject::CallStatic(std::string_view method, std::initializer_list<Json> arguments) const {
  // An empty object ends here too. The call is recorded as an error and not counted.
  if (!HasMethods(className)) {
    return Errors::Record(fmt::format("The native class {} has no method {}", className, method));
  }
  NativeLayer::Call(method, arguments);
}

std::string NativeObject::CallStaticText(std::string_view method, std::initializer_list<Json> arguments) const {
  const auto found = TextMethods().find(method);
  // Only the text methods are looked up, so a name from `Methods()` is an error here. It returns
  // before the count, unlike `NativeLayer::Call`, which counts unknown names as well.
  if (!HasMethods(className) || found == TextMethods().end()) {
    Errors::Record(fmt::format("The native class {} has no method {}", className, method));
    return {};
  }
  ++CallCounts()[std::string(method)];
  return found->second(Json::Array(arguments));
}

std::string AndroidSDKClass::UniqueID() { return Settings::Get("package_id"); }

std::string AndroidSDKClass::DeveloperKey() { return Settings::Get("attribution_key"); }

void NativeLayer::Start(std::function<std::string()> serverAddress) {
  AppStore::SetServerAddress(std::move(serverAddress));
  AdService::Start();
}

void NativeLayer::Call(std::string_view method, std::initializer_list<Json> arguments) {
  ++CallCounts()[std::string(method)];
  Run(Methods(), method, Json::Array(arguments));
}

// Asking about a method that was never called adds it to the table with a count of 0.
int NativeLayer::CallCount(std::string_view method) { return CallCounts()[std::string(method)]; }

Event<const std::string&>& NativeLayer::OnMessage(std::string_view name) {
  // Never destroyed, so that the references given out stay valid until the process ends.
  static auto* receivers = new StringMap<Event<const std::string&>>;
  return (*receivers)[std::string(name)];
}

void NativeLayer::SendMessage(std::string_view name, std::string text) {
  // Holds a reference to the entry, not a copy of its receivers: one that subscribes between the
  // sending and the delivery still gets the message. This relies on `StringMap` leaving its
  // entries in place when names are added.
  Loop::Post(kNoOwner, [&receivers = OnMessage(name), text = std::move(text)] { receivers(text); });
}

void NativeLayer::Answer(std::string_view name, const Json& members) {
  if (name.empty()) return;
  // The URL encoding comes first and leaves plain ASCII for Base64, so a reader has to undo Base64
  // first and the URL encoding second, as "callNicaiDecode" does.
  SendMessage(kAnswerMessage, Base64Encode(UrlEncode(Json::Object({{"responseCmd", name}}).Merge(members).Dump())));
}

}  // namespace tovik
