#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "framework/facade/singleton.h"
#include "framework/views/base_window.h"

namespace tovik {

/// The registry of the windows that exist, by class name, and the canvas they are put under. Each scene sets the
/// canvas; each scene switch empties both.
class ViewHelper : public SingletonBase<ViewHelper> {
 public:
  static inline Ref<Node> UICanvas;
  /// The canvas of a level's tutorial; none outside a level.
  static inline Ref<Node> GuideCanvas;

  /// The registered window, showing or hidden; else none. An empty name throws.
  static Ref<BaseWindow> GetWindow(std::string_view windowType);
  template <class T>
  static Ref<T> GetWindow() {
    return GetWindow(ClassName<T>()).template As<T>();
  }
  /// Registered, enabled and shown in the hierarchy.
  static bool IsWindowOpen(std::string_view windowType);
  template <class T>
  static bool IsWindowOpen() {
    return IsWindowOpen(ClassName<T>());
  }

  /// The first window registered for a class stays.
  static void AddDict(std::string_view windowType, Ref<BaseWindow> window);
  static void AddDict(Ref<BaseWindow> window) { AddDict(window->TypeName(), window); }
  /// Forgets the class.
  static void RemoveWindow(std::string_view windowTyoe);
  /// Forgets the window if it is the one registered for its class.
  static void RemoveWindow(Ref<BaseWindow> window);
  /// Destroys the registered windows and forgets the canvas.
  static void Clear();
  /// The windows showing under the canvas, from back to front.
  static std::vector<Ref<BaseWindow>> OpenWindows();

 private:
  /// By class name, one window each.
  static inline std::map<std::string, Ref<BaseWindow>, std::less<>> m_windowDict;
};

/// `ViewHelper`'s, for code that is not a view.
inline Ref<BaseWindow> GetWindow(std::string_view className) { return ViewHelper::GetWindow(className); }
inline bool IsWindowOpen(std::string_view className) { return ViewHelper::IsWindowOpen(className); }

template <class T>
Ref<T> GetWindow() {
  return ViewHelper::GetWindow<T>();
}
template <class T>
bool IsWindowOpen() {
  return ViewHelper::IsWindowOpen<T>();
}

}  // namespace tovik
