#pragma once

#include "engine/ui/text.h"
#include "framework/views/view_component.h"

namespace tovik {

/// The panel at the top of a level. TODO(level_screens/info_view): goals, score and mascot.
class GameInfoView final : public ViewComponent {
 public:
  /// The moves left, and the same in red for the last five.
  Ref<Text> moveText, lastFiveNum;
  Ref<Text> currentLabel;
  Ref<Node> lastFiveTip;
  /// New items enter just above it, so it must lie well behind the panel.
  Ref<Node> fallStartPosTrans;

 private:
  void Bind(Binder& bind) override;
};

}  // namespace tovik
