#include "board/core/shape.h"

namespace tovik {

/// What a hole holds. It never falls, takes no hit and counts for nothing, so that falls and blasts pass over it.
class Wall final : public Shape {
 public:
  int GetGoalType() const override { return GoalTypeOf("Wall"); }
  bool Use(const Hit&) override { return false; }
  void Destroy() override {}

 private:
  void Init(const ShapeSetup&) override {
    isWall = _isDock = true;
    canAddBubble = CUProp = false;
  }
};

TOVIK_COMPONENT(Wall);

}  // namespace tovik
