#pragma once

#include <vector>

#include "framework/views/view_component.h"

namespace tovik {

class Text;

/// The badge of the crown streak in the level-start window: the streak so far, or the level at which it begins.
class HallCrownActivityBtn final : public ViewComponent {
 public:
  /// What the badge falls back on where the player's layer names no level, or level 0.
  static constexpr int kStartLevel = 52, kShowLevel = 32;

  void SetShowData();

 private:
  void Bind(Binder& bind) override;
  void OnCreate() override;
  void OnClick();

  Ref<Node> lockNode, unLockNode, propObj;
  Ref<Text> lockText, propCount;
  std::vector<Ref<Node>> levelNodes;
  int startLevel = kStartLevel, showLevel = kShowLevel;
  bool isLock = false;
};

}  // namespace tovik
