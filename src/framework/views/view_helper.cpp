#include "framework/views/view_helper.h"

namespace tovik {
namespace {

std::vector<Ref<BaseWindow>> windows;

}  // namespace

void ViewHelper::AddDict(Ref<BaseWindow> window) {
  std::erase_if(windows, [](Ref<BaseWindow> known) { return !known; });
  if (!GetWindow(window->TypeName())) windows.push_back(window);
}

void ViewHelper::RemoveWindow(Ref<BaseWindow> window) { std::erase(windows, window); }

void ViewHelper::Clear() {
  UICanvas = GuideCanvas = nullptr;
  for (const Ref<BaseWindow> window : std::exchange(windows, {})) {
    if (window) window->node->Destroy();
  }
}

std::vector<Ref<BaseWindow>> ViewHelper::OpenWindows() {
  if (!UICanvas) return {};
  std::vector<Ref<BaseWindow>> open = UICanvas->GetAllInChildren<BaseWindow>(Search::Active);
  std::erase_if(open, [](Ref<BaseWindow> window) { return !window->IsShow(); });
  return open;
}

Ref<BaseWindow> GetWindow(std::string_view className) {
  if (className.empty()) throw std::invalid_argument("GetWindow windowType is null");
  for (const Ref<BaseWindow> window : windows) {
    if (window && !window->node->IsDoomed() && window->TypeName() == className) return window;
  }
  return {};
}

bool IsWindowOpen(std::string_view className) {
  const Ref<BaseWindow> window = GetWindow(className);
  return window && window->IsEnabled() && window->node->IsActiveInHierarchy();
}

}  // namespace tovik
