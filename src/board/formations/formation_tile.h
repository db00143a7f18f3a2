#pragma once

#include "board/core/shape.h"

namespace tovik {

/// The pictures of a left quarter, by which of its three neighbours are of the same kind.
struct QuarterPieces {
  std::string_view alone, beside, aboveOrBelow, innerCorner, middle;
};

/// A docked blocker that is drawn as one thing with its neighbours of the same kind, from four quarters: the children
/// of the node "quarters", clockwise from the upper left.
class FormationTile : public Shape {
 public:
  /// A formation is too heavy to shake.
  void Shake() override {}
  /// No more than one hit.
  void Destroy() override { Use({HitKind::ITEM}); }

 protected:
  FormationTile(const QuarterPieces& upper, const QuarterPieces& lower) : upper(upper), lower(lower) {}

  void Bind(Binder& bind) override;
  /// Call it first from an override.
  void Init(const ShapeSetup& setup) override;

  /// The tiles of this kind that share a side with it.
  std::vector<Ref<Shape>> Neighbors() const;

  Ref<Animator> ani;

 private:
  bool HasTileAt(int right, int up) const;
  void JoinNeighbors();

  const QuarterPieces upper, lower;
  std::vector<Ref<SpriteRenderer>> quarters;
};

}  // namespace tovik
