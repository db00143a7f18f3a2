#pragma once

#include "board/core/shape.h"

namespace tovik {

/// What tells one kind of layered blocker from another.
struct LayeredKind {
  std::string_view goal;
  int layers = 1;
  int score = 500;
  bool docked = false;
  bool pooled = true;
  /// A hit that it refuses earns its score all the same.
  bool scoresRefusal = false;
  /// It reaches its goal as a flying piece.
  bool flies = false;
  /// Of its removal. The effect may be left out.
  std::string_view sound, effect;
};

/// A blocker of one cell that loses a layer (`thick`) to each hit that it accepts, and counts for its goal when the
/// last one goes. If its root has an animator, that begins with the clip "idle".
class LayeredItem : public Shape {
 public:
  int GetGoalType() const override { return GoalTypeOf(kind.goal); }
  bool Use(const Hit& hit) override;

 protected:
  explicit LayeredItem(const LayeredKind& kind) : kind(kind) {}

  void Bind(Binder& bind) override;
  /// Call it first from an override.
  void Init(const ShapeSetup& setup) override;
  void OnRemoved() override;

  virtual bool Accepts(const Hit& hit) { return AcceptsOncePerMove(hit); }
  /// A layer has gone, and more are left.
  virtual void OnLayerLost([[maybe_unused]] const Hit& hit) {}

  int HitsTaken() const { return kind.layers - thick; }
  /// `Accepts` for an item that has this colour number, or 0 if any group will do. A wrong colour uses up no move.
  bool AcceptsColor(const Hit& hit, int color);
  /// The number of a colour that the refill drops.
  static int RandomDropColor();

  Ref<Animator> ani;

 private:
  const LayeredKind kind;
};

}  // namespace tovik
