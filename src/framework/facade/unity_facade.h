#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "framework/bus/event_manager.h"
#include "framework/models/model_manager.h"
#include "framework/views/view_factory.h"

namespace tovik {

// What every part of the game asks of the shared services. Notices are in event_manager.h and models in
// model_manager.h; none of it needs an object.

/// Sends the command of that protocol key to the game server. Nothing is sent for an unknown key.
void Request(std::string_view key, const Json& params = {});
/// Only one callback can wait for a kind of reply. It also runs if its owner has been destroyed meanwhile.
void Request(std::string_view key, const Json& params, Callback<const Json&> onReply);
/// `onReply` is a lambda or a member function of `owner` that takes `const Json& result`, or nothing.
template <class Self, class Function>
void Request(std::string_view key, const Json& params, const Self& owner, Function onReply) {
  Request(key, params, Callback<const Json&>(NoticeOwner(owner).object, MakeNoticeAction(owner, std::move(onReply))));
}

/// For what a push asks, which a storm of pushes must not multiply: while a request of `key` is on its way, further
/// calls ask for one more when its reply comes, not one each. One that has waited too long, or whose connection has
/// closed, is no longer on its way.
void RequestLatest(std::string_view key);

/// The folder, such as "Skin1/", of one of `KvConst::ABStrategyType`; the player's own for any other kind.
std::string GetSkinLocation(std::string_view kind = "");

/// Shows the window, making it first if need be. None after an error, which is recorded.
inline Ref<BaseWindow> PopupWindow(std::string_view className, const Args& args = {}) {
  return ViewFactory::CreateWindow(className, args);
}
template <class T>
Ref<T> PopupWindow(const Args& args = {}) {
  return PopupWindow(ClassName<T>(), args).template As<T>();
}

/// Shows a line of plain text that fades by itself.
void ShowToast(std::string_view text);

/// The base of the four facades, which start the scenes. Whichever facade is used, its operations reach the one bus,
/// model registry, server and window factory that the functions above reach.
class UnityFacade : public NoticeListener {
 public:
  /// The table of what can be said to the server, by protocol key.
  static const Json& Protocols();

  template <class Self, class Function>
  static void RegisterListener(std::string_view name, Function action, const Self& owner, bool isOnce = false) {
    tovik::RegisterListener(name, owner, std::move(action), isOnce);
  }
  static void RemoveListener(std::string_view name, const NoticeAction& action, NoticeOwner owner) {
    tovik::RemoveListener(name, action, owner);
  }
  static void RemoveListener(NoticeOwner owner) { tovik::RemoveListener(owner); }
  /// `type` is not used.
  virtual void SendNotification(std::string_view name, const Args& body = {},
                                [[maybe_unused]] std::string_view type = "") {
    tovik::SendNotification(name, body);
  }

  static BaseModel* GetModel(std::string_view modelName) { return tovik::GetModel(modelName); }
  template <class T>
  static T* GetModel(std::string_view modelName) {
    return tovik::GetModel<T>(modelName);
  }
  static Json GetModelData(std::string_view modelName) { return tovik::GetModelData(modelName); }

  static void Request(std::string_view key, const Json& params = {}) { tovik::Request(key, params); }
  /// The owner keeps nothing alive that the callback does not: the callback runs even if the owner has gone.
  template <class Self, class Function>
  static void Request(std::string_view key, const Json& params, Function onReply, const Self& owner) {
    tovik::Request(key, params, owner, std::move(onReply));
  }

  static Ref<BaseWindow> PopupWindow(std::string_view className, const Args& args = {}) {
    return tovik::PopupWindow(className, args);
  }
  template <class T>
  static Ref<T> PopupWindow(const Args& args = {}) {
    return tovik::PopupWindow<T>(args);
  }
  /// Makes the window without showing it.
  static Ref<BaseWindow> PreLoadWindw(std::string_view className) { return ViewFactory::LoadUI(className); }
  template <class T>
  static Ref<T> PreLoadWindw() {
    return PreLoadWindw(ClassName<T>()).template As<T>();
  }

  /// Replaces the scene in the next frame and hands over its root view. The callbacks outlive every scene.
  static void RunScene(std::string_view className, std::function<void(Ref<ViewComponent>)> onLoaded = {}) {
    ViewFactory::LoadScene(className, std::move(onLoaded));
  }
  /// The parameter is not used.
  static void RunScene(std::string_view className, [[maybe_unused]] const Args& param,
                       std::function<void(Ref<ViewComponent>)> onLoaded) {
    RunScene(className, std::move(onLoaded));
  }
  template <class T>
  static void RunScene(std::function<void(Ref<T>)> onLoaded = {}) {
    RunScene(ClassName<T>(), [onLoaded = std::move(onLoaded)](Ref<ViewComponent> view) {
      if (onLoaded) onLoaded(view.As<T>());
    });
  }
  static void RunToEmptyScene(Action onLoaded = {}) { ViewFactory::RunToEmptyScene(std::move(onLoaded)); }

  /// The name that the facade was made with; the base makes no use of it.
  const std::string& FacadeKey() const { return facadeKey; }

 protected:
  UnityFacade() = default;
  explicit UnityFacade(std::string key) : facadeKey(std::move(key)) {}

 private:
  std::string facadeKey;
};

}  // namespace tovik
