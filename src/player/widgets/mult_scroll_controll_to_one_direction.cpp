#include "engine/ui/scroll_view.h"
#include "framework/views/view_helper.h"

namespace tovik {

/// Goes beside a vertical list on a page of the hall. A drag belongs either to the list or, when it begins sideways, to
/// the pages around it; either kind closes the team details that may be open over the list.
class MultScrollControllToOneDirection final : public Component, public DragTarget {
 public:
  void OnBeginDrag(const PointerEvent& event) override {
    if (const Ref<BaseWindow> details = GetWindow("HallViewTeam")) details->Close();
    pages = event.IsVertical() ? nullptr : FindPages();
    self->SetEnabled(!pages);
    if (pages) Pages().OnBeginDrag(event);
  }

  void OnDrag(const PointerEvent& event) override {
    if (pages) Pages().OnDrag(event);
  }

  void OnEndDrag(const PointerEvent& event) override {
    if (pages) Pages().OnEndDrag(event);
    pages = nullptr;
    self->SetEnabled(true);
  }

 private:
  void Bind(Binder& bind) override { bind.Own(self); }
  void OnDisable() override { self->SetEnabled(true); }

  DragTarget& Pages() const { return dynamic_cast<DragTarget&>(*pages); }

  Ref<Component> FindPages() const {
    for (Ref<Node> above = node->Parent(); above; above = above->Parent()) {
      for (const auto& component : above->Components()) {
        if (component->IsRunning() && dynamic_cast<DragTarget*>(component.get())) return component.get();
      }
    }
    return {};
  }

  Ref<ScrollView> self;
  /// Set during a sideways drag.
  Ref<Component> pages;
};

TOVIK_COMPONENT(MultScrollControllToOneDirection);

}  // namespace tovik
