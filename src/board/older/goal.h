#pragma once

#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "framework/views/view_component.h"

namespace tovik::Script::GamePlay::Items {

/// A goal's icon with its count, which gives way to a tick for good when it reaches 0.
class Goal final : public ViewComponent {
 public:
  int Count() const { return _count; }
  void SetItemType(int goalType);
  void SetCount(int value);
  /// Lowers the count, without showing it.
  void AddCount(int collected) { _count -= collected; }
  void UpdateUI();
  void PlayGoalCollectHit() {}
  void Reset();

  Ref<Image> goalSpr;
  Ref<Text> numLabel;
  Ref<Node> okSpr;
  int useData = 0;

 private:
  int _count = 0;
  int _itemType = 0;
};

}  // namespace tovik::Script::GamePlay::Items
