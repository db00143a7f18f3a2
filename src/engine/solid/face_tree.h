#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/solid/face.h"

namespace tovik {

/// Puts faces into an exact back-to-front order for any eye, without a depth buffer. It is a binary partition of
/// space by the faces' own planes, which cuts the faces that cross one; so solids may overlap in any way, and may pass
/// through each other. What stands still is built in once, and what moves is inserted for one picture.
class FaceTree {
 public:
  /// Collects a face for `Build`. `tag` comes back with each of its pieces.
  void Add(FaceCorners face, const Plane& plane, int tag);
  /// Once, after the last `Add`.
  void Build();

  /// What has been inserted so far, to go back to. Each mark costs a little in the insertions after it.
  struct Mark {
    size_t changes = 0, branches = 0, pieces = 0, corners = 0;
  };

  void Insert(FaceCorners face, const Plane& plane, int tag) { InsertAt(0, Store(face, plane, tag), 0); }
  /// Collects a face for `InsertGathered`, which inserts them as `Insert` would one after another. That is quicker
  /// for faces that lie close together, such as those of one solid, which take the same way most of the way down.
  void Gather(FaceCorners face, const Plane& plane, int tag);
  void InsertGathered();
  Mark Marked();
  /// Removes what was inserted after the mark, or all that was without one.
  void RemoveInserted(std::optional<Mark> since = std::nullopt);

  /// Calls `visit(tag, corners)` with each piece that faces the eye, the farthest first.
  template <class Visit>
  void BackToFront(Vec3 eye, Visit&& visit) const {
    BackToFront(eye, visit, [](const Box&, uint32_t&) { return Sight::Whole; });
  }

  /// A box around pieces that were built in.
  struct Box {
    Vec3 middle, half;
  };
  /// How much of a box may be seen.
  enum class Sight { None, Part, Whole };
  /// The same, but for the pieces in boxes of which `sight(box, open)` says none may be seen. What was inserted is
  /// always visited. The bits of `open` stand for the tests that `sight` makes, all set at first: it clears those that
  /// a box passes wholly, and since the boxes within it pass them too, they are not asked again there.
  template <class Visit, class Look>
  void BackToFront(Vec3 eye, Visit&& visit, Look&& sight) const {
    MarkInserted();
    Walk(eye, visit, sight, 0, ~uint32_t{0});
  }

 private:
  template <class Visit, class Look>
  void Walk(Vec3 eye, Visit&& visit, Look&& sight, int from, uint32_t open) const {
    // A picture walks the whole tree, whose links are its own, so they are followed without checking each.
    const Branch* const allBranches = branches.data();
    const Piece* const allPieces = pieces.data();
    do {
      if (open != 0 && static_cast<size_t>(from) < builtBranches) {
        const Sight seen = sight(boxes[from], open);
        // The pieces in front of a branch and behind it lie in its box too.
        if (seen == Sight::None && !holdsInserted[from]) return;
        if (seen == Sight::Whole) open = 0;
      }
      const Branch& branch = allBranches[from];
      const bool inFront = branch.plane.Height(eye) > 0;
      if (const int far = branch.next[inFront]) Walk(eye, visit, sight, far, open);
      for (int index = branch.firstPiece; index >= 0; index = allPieces[index].next) {
        if (const Piece& piece = allPieces[index]; piece.plane.Height(eye) > 0) visit(piece.tag, CornersOf(piece));
      }
      from = branch.next[!inFront];
    } while (from != 0);
  }

  struct Piece {
    Plane plane;
    uint32_t first = 0, count = 0;
    int tag = 0;
    /// In the same plane; -1 for none.
    int next = -1;
  };
  struct Branch {
    Plane plane;
    /// In front and behind; 0, which is the root, for none.
    int next[2] = {};
    int firstPiece = -1;
  };

  FaceCorners CornersOf(const Piece& piece) const { return {corners.data() + piece.first, piece.count}; }
  int Store(FaceCorners face, const Plane& plane, int tag);
  Side SideFor(int piece, const Plane& plane, int depth) const;
  std::pair<int, int> Split(int piece, const Plane& plane);
  void Attach(int branch, int piece);
  Plane BestDivider(const std::vector<int>& members) const;
  void LayOutInWalkingOrder();
  void BoxBranches();
  int Grow(std::vector<int> members, int depth);
  void InsertAt(int branch, int piece, int depth);
  /// Makes the branch beyond `from` on that side, in the plane of the piece, and returns it.
  int AddBranch(int from, bool isBehind, int piece);

  /// Before an insertion changes a branch that was there at the last mark, so that `RemoveInserted` puts back only what
  /// changed.
  void Keep(int branch);
  /// Notes which built branches hold something inserted, or have it beyond them.
  void MarkInserted() const;

  /// The root is the ground's plane.
  std::vector<Branch> branches{{.plane = {{0, 1, 0}}}};
  std::vector<Piece> pieces;
  std::vector<FaceCorner> corners, front, back;
  std::vector<std::pair<int, Branch>> changedBranches;
  size_t builtBranches = 1, builtPieces = 0, builtCorners = 0, markedBranches = 1;
  /// Of each built branch, around what was built into it and beyond it.
  std::vector<Box> boxes{Box{}};
  /// Of each built branch, the one before it; and whether it holds something inserted, or has it beyond it.
  std::vector<int> parents{0};
  mutable std::vector<uint8_t> holdsInserted{0};
  /// The pieces gathered so far, from the first.
  size_t gatheredFrom = 0, gathered = 0;
};

}  // namespace tovik
