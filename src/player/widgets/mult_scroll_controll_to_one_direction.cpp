#include "engine/ui/scroll_view.h"
#include "framework/views/view_helper.h"

namespace tovik {

/// Goes beside a vertical list on a page of the hall. Input gives a drag that is no steeper than sideways to the pages
/// around the list (`targets`) and a steeper one to the list (`self`) by itself; this closes the team details when a
/// drag of either kind begins on the list.
class MultScrollControllToOneDirection final : public Component {
 public:
  Ref<ScrollView> self;
  std::vector<Ref<ScrollView>> targets;

 private:
  void OnFirstFrame() override {
    if (!self) self = node->Get<ScrollView>();
    if (targets.empty()) {
      if (const Ref<ScrollView> pages = node->Parent()->GetInParents<ScrollView>()) targets.push_back(pages);
    }
    if (self) self->onBeginDrag.Add(this, [this](const PointerEvent& event) { OnBeginDrag(event); });
    for (const Ref<ScrollView>& view : targets) {
      view->onBeginDrag.Add(this, [this](const PointerEvent& event) { OnBeginDrag(event); });
    }
  }

  void OnBeginDrag(const PointerEvent& event) const {
    const Ref<BaseWindow> details = GetWindow("HallViewTeam");
    if (details && event.hit && event.hit->IsInside(node)) details->Close();
  }
};

TOVIK_COMPONENT(MultScrollControllToOneDirection);

}  // namespace tovik
