#pragma once

#include <string>

#include "engine/engine.h"

namespace tovik {

class Image;
class Text;

/// One goal on an out-of-moves window: its picture, how much of it was collected, and a tick or a cross.
class NoMovesGoalItem final : public Component {
 public:
  /// Hidden, with an empty label.
  void Reset();
  /// Takes the goal's kind and its picture. A name that no goal has leaves both as they were.
  void SetItemType(const std::string& goalName);
  /// Shows how much of `total` is collected by now.
  void SetCount(int total, const std::string& goalName);

  /// The goal's total in the level, and its kind.
  int count = 100, itemType = 0;

 private:
  void Bind(Binder& bind) override;

  Ref<Image> goalSpr;
  Ref<Text> numLabel;
  Ref<Node> okImage, noImage;
};

}  // namespace tovik
