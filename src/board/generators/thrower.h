#pragma once

#include "board/generators/generator.h"

namespace tovik {

/// A generator that throws its pieces onto the board, and closes when the last has landed. It scores nothing.
class Thrower : public Generator {
 public:
  /// Throws for every blast, and for one neighbouring group in each move.
  bool Use(const Hit& hit) override;

 protected:
  /// A quadratic curve, flown in short hops.
  struct Arc {
    Vec2 from, control, to;
    int hops = 0;
    /// Hop number n, counted from 1, begins n hop times after `start`.
    float start = 0, hopTime = 0;
  };

  using Generator::Generator;

  /// Call it first from an override.
  void Init(const ShapeSetup& setup) override;
  /// Picks the cell for the next piece, or none.
  virtual Ref<Slot> ChooseTarget() = 0;
  /// Calls `landed` when the piece is down, also if the thrower has gone by then.
  virtual void Throw(Ref<Slot> target, Action landed) = 0;
  virtual void Close() = 0;

  static void InsertArc(const Tween& sequence, Ref<Node> piece, const Arc& arc);

 private:
  void UseFinish();

  int piecesInFlight = 0;
  /// Until it has closed.
  bool isClose = true;
};

}  // namespace tovik
