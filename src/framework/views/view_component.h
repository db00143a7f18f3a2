#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/render/sprite.h"
#include "engine/scene/component.h"
#include "framework/bus/event_manager.h"

namespace tovik {

class SetAdaptation;

/// The base of scene roots, pages, hall buttons and windows. Its listeners end with it, and the buttons and toggles
/// under it click; neither depends on an override calling the base. When it is set up, the buttons and toggles under
/// it lose the handlers that code gave them before; those of the template stay.
class ViewComponent : public Component {
 public:
  static constexpr int kLastSibling = INT32_MAX;
  static constexpr int kFirstSibling = -1;

  /// Applies `_setAdaptations` in order. Call it once.
  virtual void Init(const Args& args = {});
  virtual void RemoveAllLister();
  bool IsReleased() const { return isReleased || IsDestroyed(); }

  /// `Listen(NOTICE_X, &HallTopView::OnX)`; `MakeNoticeAction` says what a listener may look like.
  template <class Name, class Function>
  void Listen(const Name& name, Function action) {
    RegisterListener(name, this, std::move(action));
  }

  /// Gives `target` a drawing layer of its own over the page, as a guide's pointer wants it (none: back in its page).
  static void LiftCanvas(Ref<Node> target, std::optional<int> order = kGuideOrder);
  static constexpr int kGuideOrder = 1;

  /// Shows the spinner at a world position, or in the view's middle. Only the first call decides whether it blocks
  /// taps.
  void ShowLoading(bool maskFlag = true, std::optional<Vec3> position = {});
  void HideLoading();

  /// A copy of the template at a local position; none, and a recorded error, when there is no such template.
  static Ref<Node> LoadPrefab(std::string_view skinKind, std::string_view prefabName, Vec3 position = {},
                              Ref<Node> parent = {}, int index = kLastSibling);
  /// The picture of that name in the skin's folder; a missing one is a recorded error.
  static Sprite LoadSprite(std::string_view skinKind, std::string_view spriteName);

 protected:
  void OnSetUp() override;
  void OnDestroy() override;

  /// Set when the view is destroyed: delayed callbacks of derived views test it and do nothing once it is set.
  bool isReleased = false;
  Ref<Node> loadingObject;
  /// The layout fix-ups of this view: the `SetAdaptation` components of its template that belong to no inner view.
  std::vector<Ref<SetAdaptation>> _setAdaptations;
};

/// The name under which a component class is registered.
template <class T>
std::string_view ClassName() {
  return ComponentTypes::NameOf(typeid(T));
}

}  // namespace tovik
