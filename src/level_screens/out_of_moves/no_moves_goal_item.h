#pragma once

#include "engine/engine.h"

namespace tovik {

class Image;
class Text;
struct LevelGoal;

/// One goal on an out-of-moves window: its picture, how much of it was collected, and a tick or a cross.
class NoMovesGoalItem final : public Component {
 public:
  void Show(const LevelGoal& goal);

 private:
  void Bind(Binder& bind) override;

  Ref<Image> goalSpr;
  Ref<Text> numLabel;
  Ref<Node> okImage, noImage;
};

}  // namespace tovik
