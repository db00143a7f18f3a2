#include "engine/solid/face_tree.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/core/random.h"
#include "engine/solid/mesh.h"

namespace tovik {
namespace {

/// A box somewhere on a field of 24 by 24, turned about the vertical; some stand on the ground, some float.
Affine SomeBox(Rng& random) {
  const Vec3 extent{random.Float(0.5f, 4), random.Float(0.5f, 3), random.Float(0.5f, 4)};
  const float height = random.Int(2) == 0 ? 0 : random.Float(0, 3);
  return Affine::From({random.Float(-12, 12), height, random.Float(-12, 12)}, {0, random.Float(0, 360), 0}, extent);
}

struct Seen {
  int tag = 0;
  std::vector<Vec3> corners;
  bool operator==(const Seen&) const = default;
};

template <class... Look>
std::vector<Seen> Walk(const FaceTree& tree, Vec3 eye, Look&&... sight) {
  std::vector<Seen> seen;
  tree.BackToFront(
      eye,
      [&](int tag, FaceCorners face) {
        Seen& piece = seen.emplace_back(Seen{tag, {}});
        for (const FaceCorner& corner : face) piece.corners.push_back(corner.position);
      },
      sight...);
  return seen;
}

/// Thirty boxes built in, the tag of each face its box's number.
FaceTree BuiltField() {
  Rng random(7);
  FaceTree tree;
  const Mesh box(SolidShape{});
  std::vector<FaceCorner> scratch;
  for (int number = 0; number < 30; ++number) {
    box.ForEachFace(SomeBox(random), scratch,
                    [&](FaceCorners face, const Plane& plane, Mesh::Facing) { tree.Add(face, plane, number); });
  }
  tree.Build();
  return tree;
}

/// Inserts boxes numbered from 100, each face alone or each box's together.
void InsertBoxes(FaceTree& tree, Rng& random, int count, bool gathered) {
  const Mesh box(SolidShape{});
  std::vector<FaceCorner> scratch;
  for (int number = 100; number < 100 + count; ++number) {
    box.ForEachFace(SomeBox(random), scratch, [&](FaceCorners face, const Plane& plane, Mesh::Facing) {
      gathered ? tree.Gather(face, plane, number) : tree.Insert(face, plane, number);
    });
    if (gathered) tree.InsertGathered();
  }
}

const Vec3 kEyes[] = {{0, 20, -30}, {25, 8, 3}, {-6, 1.5f, 4}, {3, -5, 30}};

TEST(FaceTree, FacesInsertedTogetherComeOutAsIfInsertedOneByOne) {
  FaceTree alone = BuiltField(), together = BuiltField();
  // Some boxes, then others in place of the last of them, as a picture keeps what did not move.
  for (FaceTree* tree : {&alone, &together}) {
    Rng random(11);
    InsertBoxes(*tree, random, 6, tree == &together);
    const FaceTree::Mark mark = tree->Marked();
    InsertBoxes(*tree, random, 6, tree == &together);
    tree->RemoveInserted(mark);
    InsertBoxes(*tree, random, 8, tree == &together);
  }
  for (const Vec3 eye : kEyes) {
    const std::vector<Seen> seen = Walk(alone, eye);
    EXPECT_GT(seen.size(), 100u);
    EXPECT_TRUE(Walk(together, eye) == seen) << eye.x << " " << eye.y << " " << eye.z;
  }
}

TEST(FaceTree, AWalkLeavesOutOnlyBuiltPiecesThatLieWhollyOutOfSight) {
  FaceTree tree = BuiltField();
  Rng random(5);
  size_t visited = 0, all = 0;
  for (int round = 0; round < 24; ++round) {
    // First without insertions, then with them.
    if (round == 12) InsertBoxes(tree, random, 12, true);
    // Sight ends at a plane through the field: what lies behind it is out of sight.
    const float turn = random.Float(0, 6.3f);
    const Plane edge{Vec3{std::cos(turn), random.Float(-0.3f, 0.3f), std::sin(turn)}.Normalized(), random.Float(-6, 6)};
    const auto sight = [&](const FaceTree::Box& box, uint32_t&) {
      const float middle = edge.Height(box.middle);
      const float reach = std::abs(edge.normal.x) * box.half.x + std::abs(edge.normal.y) * box.half.y +
                          std::abs(edge.normal.z) * box.half.z;
      return middle + reach < 0   ? FaceTree::Sight::None
             : middle - reach > 0 ? FaceTree::Sight::Whole
                                  : FaceTree::Sight::Part;
    };
    const Vec3 eye = kEyes[round % std::size(kEyes)];
    const std::vector<Seen> every = Walk(tree, eye), shown = Walk(tree, eye, sight);
    // In the same order, and none missing that was inserted or reaches into sight.
    size_t next = 0;
    for (const Seen& piece : every) {
      const bool matches = next < shown.size() && shown[next] == piece;
      next += matches;
      const bool isInSight = std::ranges::any_of(piece.corners, [&](Vec3 corner) { return edge.Height(corner) >= 0; });
      EXPECT_TRUE(matches || (piece.tag < 100 && !isInSight)) << "round " << round << ", box " << piece.tag;
    }
    EXPECT_EQ(next, shown.size()) << "round " << round;
    visited += shown.size();
    all += every.size();
  }
  EXPECT_LT(visited, all);
}

}  // namespace
}  // namespace tovik
