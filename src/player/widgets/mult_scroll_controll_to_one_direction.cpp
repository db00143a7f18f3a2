#include "engine/ui/scroll_view.h"
#include "framework/views/view_helper.h"

namespace tovik {

/// Goes beside a vertical list on a page of the hall. Input gives a sideways drag to the pages around the list by
/// itself; this closes the team details when a drag of either kind begins on the list.
class MultScrollControllToOneDirection final : public Component {
  void OnFirstFrame() override {
    for (const auto view : {node->Get<ScrollView>(), node->Parent()->GetInParents<ScrollView>()}) {
      if (view) view->onBeginDrag.Add(this, [this](const PointerEvent& event) { OnBeginDrag(event); });
    }
  }

  void OnBeginDrag(const PointerEvent& event) const {
    const Ref<BaseWindow> details = GetWindow("HallViewTeam");
    if (details && event.hit && event.hit->IsInside(node)) details->Close();
  }
};

TOVIK_COMPONENT(MultScrollControllToOneDirection);

}  // namespace tovik
