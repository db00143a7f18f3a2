/*
 * Keeps one window for each class name and finds those that are open. Lookups go through
 * `GetWindow`, which treats a window that is gone or about to be destroyed as absent, so its place
 * can be taken by a new one.
 */
#include "framework/views/view_helper.h"

namespace tovik {

void ViewHelper::AddDict(std::string_view windowType, Ref<BaseWindow> window) {
  // The name may still hold an entry for a window that is gone, which a plain insert would leave
  // in place.
  if (!GetWindow(windowType)) m_windowDict.insert_or_assign(std::string(windowType), window);
}

void ViewHelper::RemoveWindow(std::string_view windowTyoe) {
  if (const auto found = m_windowDict.find(windowTyoe); found != m_windowDict.end()) m_windowDict.erase(found);
}

void ViewHelper::RemoveWindow(Ref<BaseWindow> window) {
  const auto found = m_windowDict.find(window->TypeName());
  // A window that closes after another took its place must not remove its successor.
  if (found != m_windowDict.end() && found->second == window) m_windowDict.erase(found);
}

void ViewHelper::Clear() {
  UICanvas = GuideCanvas = nullptr;
  // The map is emptied first, so whatever destroying a window sets off cannot change the map being
  // walked.
  for (const auto& [name, window] : std::exchange(m_windowDict, {})) {
    if (window) window->node->Destroy();
  }
}

std::vector<Ref<BaseWindow>> ViewHelper::OpenWindows() {
  if (!UICanvas) return {};
  std::vector<Ref<BaseWindow>> open = UICanvas->GetAllInChildren<BaseWindow>(Search::Active);
  std::erase_if(open, [](Ref<BaseWindow> window) { return !window->IsShow(); });
  return open;
}

Ref<BaseWindow> ViewHelper::GetWindow(std::string_view windowType) {
  if (windowType.empty()) throw std::invalid_argument("GetWindow windowType is null");
  const auto found = m_windowDict.find(windowType);
  if (found == m_windowDict.end()) return {};
  const Ref<BaseWindow> window = found->second;
  return window && !window->node->IsDoomed() ? window : nullptr;
}

bool ViewHelper::IsWindowOpen(std::string_view windowType) {
  const Ref<BaseWindow> window = GetWindow(windowType);
  return window && window->IsEnabled() && window->node->IsActiveInHierarchy();
}

}  // namespace tovik
