#pragma once

#include <vector>

#include "engine/ui/toggle.h"
#include "framework/views/view_component.h"

namespace tovik {

/// A view whose tabs, the children of "tabs", each show one child of "pages". It starts on the first.
class TabbedView : public ViewComponent {
 protected:
  void Bind(Binder& bind) override;
  void OnFirstFrame() override;
  virtual void OnClickChangePage(int index);

 private:
  std::vector<Ref<Toggle>> toggles;
  std::vector<Ref<Node>> pages;
};

}  // namespace tovik
