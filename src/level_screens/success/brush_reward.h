#pragma once

#include <string>

#include "engine/engine.h"

namespace tovik {

class Text;

/// The jigsaw brushes of a won level on the success window, with the video that multiplies them.
class BrushReward final : public Component {
 public:
  /// Shows what the win has earned, if anything, and makes the next level a first try.
  void TryShowPuzzleIcon(std::string_view adPrefix);
  /// The level was won without a loss since the win before.
  bool IsFirstLevel() const { return isFirstLevel; }
  /// Credits the brushes. Call it once.
  void Collect() const;

 private:
  void Bind(Binder& bind) override;
  void OnClickJigsawAdsBtn();
  void Multiply();

  Ref<Text> countText;
  Ref<Node> firstTryObj, adButton, adDone;
  std::string adName;
  int count = 0, multiple = 1;
  bool isFirstLevel = false, isMultiplied = false;
};

}  // namespace tovik
