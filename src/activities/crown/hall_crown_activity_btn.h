#pragma once

#include <vector>

#include "framework/views/view_component.h"

namespace tovik {

class Text;

/// The badge of the crown streak in the level-start window: the streak so far, or the level at which it begins.
class HallCrownActivityBtn final : public ViewComponent {
 public:
  void SetShowData();

 private:
  void Bind(Binder& bind) override;
  void OnClick();

  Ref<Node> lockNode, unLockNode, propObj;
  Ref<Text> lockText, propCount;
  std::vector<Ref<Node>> levelNodes;
  bool isLock = false;
};

}  // namespace tovik
