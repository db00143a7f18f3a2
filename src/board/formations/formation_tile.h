#pragma once

#include "board/core/direction.h"
#include "board/core/shape.h"

namespace tovik {

/// Which tiles of the same kind stand around one quarter of a tile, as the quarter sees them.
struct QuarterSides {
  /// 0 upper left, then clockwise.
  int index = 0;
  bool right = false, upper = false;
  /// Beside it (left for a left quarter), above or below it (above for an upper quarter), and on its diagonal.
  bool beside = false, aboveOrBelow = false, diagonal = false;
  /// On the far sides of the tile.
  bool farBeside = false, farAboveOrBelow = false;

  /// The frame turns inwards here.
  bool IsInnerCorner() const { return beside && aboveOrBelow && !diagonal; }
};

/// The picture of a quarter, and whether it is mirrored.
struct QuarterPiece {
  std::string_view sprite;
  bool mirrored = false;
};

/// A docked blocker that is drawn as one thing with its neighbours of the same kind, from four quarters: the children
/// of the node "quarters", clockwise from the upper left.
///
/// At an inner corner the quarter's piece moves to the corner of the cell and reaches over a quarter of the tile above
/// (or, for a lower quarter, beside), which is hidden. Where the formation goes on upwards, the upper quarters are set
/// a little lower, and their pieces reach up to close the seam.
///
/// The pictures of a tile do not sort as one thing, but each by its order in the template over the tile's base, so
/// that the pieces that reach over a neighbour stay under what lies on its frame.
class FormationTile : public Shape {
 public:
  /// A formation is too heavy to shake.
  void Shake() override {}
  /// No more than one hit.
  void Destroy() override { Use({HitKind::ITEM}); }
  void UpdateSortingOrder() override;

 protected:
  void Bind(Binder& bind) override;
  /// Call it first from an override. The look is chosen on the next pass, when the neighbours stand in their cells.
  void Init(const ShapeSetup& setup) override;
  /// Its look, once its neighbours stand in their cells: on the next frame.
  void InitWithFile(std::string_view name) override;

  /// The tile of the same kind in that direction, if any.
  Ref<FormationTile> GetTileByDirection(Direction direction) const;
  bool CheckTileByDirection(Direction direction) const { return static_cast<bool>(GetTileByDirection(direction)); }

  virtual QuarterPiece PieceFor(const QuarterSides& sides) const = 0;
  /// With no tile above, but tiles to the left and upper left, whose inner corner reaches over the upper left quarter.
  virtual void UnderLeftCorner(Ref<SpriteRenderer> quarter) = 0;
  /// Once a quarter has been moved to an inner corner.
  virtual void OnInnerCorner() {}
  /// Called last, once the quarters are set.
  virtual void OnLookSet() {}
  /// What every picture's order in the template is added to.
  virtual int SortingBase() const;
  /// How much higher than the other quarters a piece at an inner corner is drawn.
  virtual int InnerCornerRaise() const { return 0; }

  /// Sets an upper quarter a little lower.
  static void Lower(Ref<SpriteRenderer> quarter);

  Ref<Animator> ani;
  /// Upper left, upper right, lower right, lower left.
  std::vector<Ref<SpriteRenderer>> sprites;

 private:
  void SetLook();
  void MoveToInnerCorner(const QuarterSides& sides);

  std::array<bool, 4> atInnerCorner{};
  /// Each picture under the tile, hidden ones too, with its order in the template.
  std::vector<std::pair<Ref<Drawable>, int>> ownOrders;
};

}  // namespace tovik
