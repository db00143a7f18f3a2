#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "framework/views/view_helper.h"

namespace tovik {

/// Makes windows and scenes from their templates, by class name. An unknown name is a recorded error.
class ViewFactory : public Singleton<ViewFactory> {
 public:
  /// The registered window, or a new hidden one under the canvas.
  static Ref<BaseWindow> LoadUI(std::string_view className);
  /// The shown window; none, and a recorded error, when anything fails.
  static Ref<BaseWindow> CreateWindow(std::string_view className, const Args& args);
  /// The registered window of the class, showing or hidden, without making one; else none.
  static Ref<BaseWindow> FindWindow(std::string_view className);

  static void LoadScene(std::string_view className, std::function<void(Ref<ViewComponent>)> onLoaded);
  /// Ends the timers, tweens and windows of this scene now, and the scene itself in the next frame.
  static void RunToEmptyScene(Action onLoaded);

  static bool HasWindowClass(std::string_view className);
  /// Sorted.
  static std::vector<std::string> WindowClasses();

  /// See `TOVIK_WINDOW` and `TOVIK_SCENE`.
  static bool DeclareWindow(std::string_view className, std::string_view resourceFile, std::string_view resourceSkin);
  static bool DeclareScene(std::string_view className, std::string_view resourceFile);
};

/// Makes a window class known to templates and to `PopupWindow`. Goes in its source file, inside the namespace.
#define TOVIK_WINDOW(Class)                             \
  TOVIK_COMPONENT(Class);                               \
  [[maybe_unused]] static const bool kDeclared##Class = \
      ::tovik::ViewFactory::DeclareWindow(#Class, Class::resourceFile, Class::resourceSkin)

/// The same for the root view of a scene and `RunScene`.
#define TOVIK_SCENE(Class) \
  TOVIK_COMPONENT(Class);  \
  [[maybe_unused]] static const bool kDeclared##Class = ::tovik::ViewFactory::DeclareScene(#Class, Class::resourceFile)

}  // namespace tovik
