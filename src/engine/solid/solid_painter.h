#pragma once

#include <array>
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
    /// The colour as the list keeps it, once it has been asked for.
    std::array<uint8_t, 4> shade{};
    bool isShaded = false;
  };
  /// A moving solid as the picture inserted it into the tree, in the order of insertion, so that the next picture can
  /// keep those at the front that it would insert the same.
  struct Inserted {
    const Solid* solid = nullptr;
    uint64_t revision = 0;
    Affine place;
    FaceTree::Mark before;
    size_t coatsBefore = 0, firstFace = 0;
  };
  struct InsertedFace {
    Plane plane;
    Mesh::Facing facing;
    /// Of its pieces; -1 where it faced away and was left out.
    int coat = -1;
  };
  struct Fixed {
    Outline shadow;
    /// Of ground: its top, and the pieces of that which no later ground covers.
    Outline top;
    std::vector<Outline> uncovered;
    Color color;
    /// Where it may be seen from, as `IsInView` asks.
    Vec3 middle;
    float reach = 0;
    bool isThere = false;
  };

  void TakeInFixedSolids();
  void LayGround(Fixed& ground, const Solid& solid);
  static Coat CoatOf(const Solid& solid, Mesh::Facing facing, Vec3 normal, int slot);
  int AddCoat(const Solid& solid, Mesh::Facing facing, Vec3 normal, int slot);
  void SortSolids();
  /// Whether the solid, there, would be inserted as it was the picture before; if so, takes its coats anew.
  bool KeepInserted(size_t index, const Solid& solid, const Affine& place);
  void RemoveInsertedFrom(size_t index);
  void Insert(const Solid& solid, const Affine& place);
  bool IsInView(const Affine& place) const;
  /// The same for what is no farther than `reach` from that point.
  bool IsInView(Vec3 worldMiddle, float reach) const;
  static Vec3 MiddleOf(const Affine& place) { return place.Point({0, 0.5, 0}); }
  static float ReachOf(const Affine& place) {
    return (place.xAxis.Length() + place.yAxis.Length() + place.zAxis.Length()) / 2;
  }
  /// The planes beyond which the picture shows nothing, in the world, facing in.
  std::array<Plane, 5> ViewEdges() const;
  void TraceShadow(const Solid& solid, const Affine& place, Outline& outline);
  void PaintGround();
  /// `shade`, if any, is `color` as the writer gave it.
  void Emit(FaceCorners face, Color color, const Sprite& sprite = {}, const std::array<uint8_t, 4>* shade = nullptr);
  /// Passes `add` each corner as the eye sees it; false, having passed some or none, where one is too near.
  template <class Add>
  bool Project(FaceCorners face, Add&& add) const;

  FaceTree tree;
  std::vector<Coat> coats;
  std::vector<Fixed> fixed;
  /// Of each fixed solid, whether it may be seen in this picture; apart, since the walk asks it of each face.
  std::vector<uint8_t> isInView;
  int fixingsSeen = 0;

  // Of the picture that is being painted.
  DrawList* list = nullptr;
  Lens lens;
  std::vector<std::pair<const Solid*, Affine>> moving;
  std::vector<Inserted> inserted;
  std::vector<InsertedFace> insertedFaces;
  Outline scratch, near, far;
  std::vector<Vec2> footprint, hull;
  /// Where the list takes them.
  DrawList::ShapeWriter* writer = nullptr;
  /// The tint that the coats' shades were had with.
  Color shadedTint;
  std::vector<Vertex> vertices;
};

}  // namespace tovik
