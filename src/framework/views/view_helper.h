#pragma once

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

  /// The first window registered for a class stays.
  static void AddDict(Ref<BaseWindow> window);
  static void RemoveWindow(Ref<BaseWindow> window);
  /// Destroys the registered windows and forgets the canvas.
  static void Clear();
  /// The windows showing under the canvas, from back to front.
  static std::vector<Ref<BaseWindow>> OpenWindows();
};

/// The registered window, showing or hidden; else none. An empty name throws.
Ref<BaseWindow> GetWindow(std::string_view className);
bool IsWindowOpen(std::string_view className);

template <class T>
Ref<T> GetWindow() {
  return GetWindow(ClassName<T>()).template As<T>();
}
template <class T>
bool IsWindowOpen() {
  return IsWindowOpen(ClassName<T>());
}

}  // namespace tovik
