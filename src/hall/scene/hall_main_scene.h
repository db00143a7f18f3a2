#pragma once

#include "framework/views/view_component.h"

namespace tovik {

/// The root of the hall. `HallFacade::Start` hangs the bars and pages under it.
class HallMainScene final : public ViewComponent {
 public:
  /// Takes each bar and page after its `Init`.
  void Keep(Ref<ViewComponent>) {
    // TODO(hall)
  }
  /// Once all pages exist.
  void InitPageView() {
    // TODO(hall)
  }

  Ref<Node> RootTransParent, ViewTransParent;
};

}  // namespace tovik
