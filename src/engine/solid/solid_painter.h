#pragma once

#include <vector>

#include "engine/render/draw_list.h"
#include "engine/solid/face_tree.h"
#include "engine/solid/solid.h"

namespace tovik {

/// Turns the running solids into the polygons of a picture: the ground, the shadows on it, and then all other faces
/// from back to front. It remembers what it has worked out about the fixed solids. Internal to the engine.
class SolidPainter {
 public:
  /// What is nearer to the eye than this is cut off.
  static constexpr float kNearest = 1;

  struct Lens {
    Vec3 eye;
    Affine worldToEye;
    /// In the units of the flat world, in which the picture is drawn.
    Rect view;
    float focalLength = 0;
  };

  void Paint(DrawList& list, const Lens& lens);

 private:
  using Outline = std::vector<FaceCorner>;

  /// The tag of a face in the tree is the number of its coat.
  struct Coat {
    Color color;
    const Sprite* sprite = nullptr;
    /// Of its fixed solid; -1 for a moving one.
    int slot = -1;
  };
  struct Fixed {
    Outline shadow;
    /// Of ground: its top, and the pieces of that which no later ground covers.
    Outline top;
    std::vector<Outline> uncovered;
    Color color;
    bool isThere = false;
  };

  void TakeInFixedSolids();
  void LayGround(Fixed& ground, const Solid& solid);
  int AddCoat(const Solid& solid, Mesh::Facing facing, Vec3 normal, int slot);
  void SortSolids();
  bool IsInView(const Affine& place) const;
  void TraceShadow(const Solid& solid, const Affine& place, Outline& outline);
  void PaintGround();
  void Emit(FaceCorners face, Color color, const Sprite& sprite = {});

  FaceTree tree;
  std::vector<Coat> coats;
  std::vector<Fixed> fixed;
  /// Of each fixed solid, whether it may be seen in this picture; apart, since the walk asks it of each face.
  std::vector<uint8_t> isInView;
  size_t fixedCoats = 0;
  int fixingsSeen = 0;

  // Of the picture that is being painted.
  DrawList* list = nullptr;
  Lens lens;
  std::vector<std::pair<const Solid*, Affine>> moving;
  Outline scratch, near, far;
  std::vector<Vec2> footprint, hull;
  std::vector<FlatVertex> vertices;
};

}  // namespace tovik
