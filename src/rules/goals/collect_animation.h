#pragma once

#include <optional>
#include <span>

#include "engine/engine.h"
#include "framework/helpers/auto_ease.h"

namespace tovik {

class Shape;

/// The flight of a removed item's picture to where it counts. It sits on the picture, and both end at the landing. Each
/// kind has its own opening, after which all follow a curve to the target. Whatever goes wrong, it lands exactly once.
class CollectAnimation : public Component {
 public:
  /// The tutorial sets this for a step that waits for a collected goal; the next landing clears it and says so.
  static inline bool isNewhand = false;

  /// A flight that waits for `InsertDelays`.
  template <class Kind>
  static Ref<Kind> Create(Shape& shape) {
    const Ref<Kind> flight = MakePicture(shape)->Add<Kind>();
    flight->RestAnimation(shape);
    return flight;
  }
  /// Starts the flights of one frame as a wave, from the side that is nearer to the target.
  static void InsertDelays(std::span<const Ref<CollectAnimation>> batch);

  int ItemType() const { return itemType; }
  /// Its landing counts for the goal of its type.
  virtual bool IsForGoal() const { return true; }

 protected:
  struct Curve {
    Vec2 control;
    float seconds = 0;
    AutoEaseType ease = AutoEaseType::QuadOut;
  };

  /// The opening, which leads to `StartMoveToTarget`.
  virtual void StartAnimation() = 0;
  /// The landing, just before the picture goes.
  virtual void MoveCompleted();
  /// Where the curve begins in this frame. By default where the picture is now, which makes it home in quickly.
  virtual Vec2 CurveStart() const { return Here(); }

  void StartMoveToTarget(const Curve& curve);
  /// The curve from `from`, which takes `timeMul` seconds for each unit of the way over its control point.
  Curve CurveVia(Vec2 from, Vec2 control, float timeMul, AutoEaseType ease = AutoEaseType::QuadOut) const;
  /// How far to the left of the piece its curve bends: a share of the way to the target, but never less than `least`.
  float Bend(float divisor, float least) const;

  /// A cube's picture drops just in front of the row beneath its group.
  static void SetCubeLayer(Ref<Node> picture, const Shape& shape);
  Vec2 Here() const { return node->Position().Xy(); }
  void DrawAt(RenderLayer layer, int order);
  static void NewHandGuide();

  Vec2 targetPos;
  /// The scale on arrival.
  float goalImageScale = 0.8f;
  /// The columns between it and the head of the wave, and the rows between it and the lowest piece of its column.
  float xDistance = 0, yDistance = 0;

 private:
  static Ref<Node> MakePicture(Shape& shape);
  void RestAnimation(const Shape& shape);
  void OnUpdate() override;
  void Land();

  int itemType = 0;
  /// Of the cell that it comes from.
  int column = 0, row = 0;
  float cellX = 0;
  std::optional<Curve> move;
  float elapsed = 0;
  bool landed = false;
};

/// A flight to the item's goal, of the kind that suits it.
Ref<CollectAnimation> GetCollectAnimation(Shape& shape);

/// From 0 for yellow to 5 for orange; none unless the goal type is that of a cube.
std::optional<int> CubeColorIndex(int goalType);

}  // namespace tovik
