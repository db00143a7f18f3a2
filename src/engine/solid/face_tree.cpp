#include "engine/solid/face_tree.h"

#include <algorithm>
#include <limits>
#include <numeric>

namespace tovik {
namespace {

// No sensible scene comes near these. Past them the order is no longer exact, but time, memory and the stack are safe.
constexpr int kMaxDepth = 400;
constexpr size_t kMaxPieces = 200'000;

/// A divider is chosen among so many planes, by how it treats so many faces.
constexpr size_t kCandidates = 16, kSamples = 128;
/// A cut counts as much as this many faces of imbalance.
constexpr int kCutCost = 6;

}  // namespace

int FaceTree::Store(FaceCorners face, const Plane& plane, int tag) {
  pieces.push_back({plane, static_cast<uint32_t>(corners.size()), static_cast<uint32_t>(face.size()), tag});
  // Not by inserting the range, which costs more than the few corners a face has.
  for (const FaceCorner& corner : face) corners.push_back(corner);
  return static_cast<int>(pieces.size()) - 1;
}

void FaceTree::Add(FaceCorners face, const Plane& plane, int tag) { Store(face, plane, tag); }

Side FaceTree::SideFor(int piece, const Plane& plane, int depth) const {
  if (depth > kMaxDepth) return Side::On;
  const Side side = SideOf(CornersOf(pieces[piece]), plane);
  return side == Side::Both && pieces.size() > kMaxPieces ? Side::On : side;
}

std::pair<int, int> FaceTree::Split(int piece, const Plane& plane) {
  const Piece whole = pieces[piece];
  SplitFace(CornersOf(whole), plane, front, back);
  return {Store(front, whole.plane, whole.tag), Store(back, whole.plane, whole.tag)};
}

void FaceTree::Attach(int branch, int piece) {
  Keep(branch);
  pieces[piece].next = std::exchange(branches[branch].firstPiece, piece);
}

// Whatever an insertion adds, it adds to a built branch, or beyond one that it changed; and all those were kept.
void FaceTree::MarkInserted() const {
  holdsInserted.assign(builtBranches, false);
  for (const auto& [changed, before] : changedBranches) {
    if (static_cast<size_t>(changed) >= builtBranches) continue;
    for (int branch = changed; !holdsInserted[branch]; branch = parents[branch]) {
      holdsInserted[branch] = true;
      if (branch == 0) break;
    }
  }
}

void FaceTree::Keep(int branch) {
  if (static_cast<size_t>(branch) < markedBranches) changedBranches.emplace_back(branch, branches[branch]);
}

void FaceTree::Build() {
  std::vector<int> all(pieces.size());
  std::iota(all.begin(), all.end(), 0);
  branches.clear();
  Grow(std::move(all), 0);
  LayOutInWalkingOrder();
  changedBranches.clear();
  builtBranches = markedBranches = branches.size();
  builtPieces = pieces.size();
  builtCorners = corners.size();
  BoxBranches();
}

// Each branch comes before those beyond it, so from the last to the first each finds theirs done.
void FaceTree::BoxBranches() {
  constexpr float kInfinity = std::numeric_limits<float>::infinity();
  std::vector<std::pair<Vec3, Vec3>> extents(
      branches.size(), {Vec3{kInfinity, kInfinity, kInfinity}, -Vec3{kInfinity, kInfinity, kInfinity}});
  const auto take = [](std::pair<Vec3, Vec3>& extent, Vec3 low, Vec3 high) {
    extent.first = {std::min(extent.first.x, low.x), std::min(extent.first.y, low.y), std::min(extent.first.z, low.z)};
    extent.second = {std::max(extent.second.x, high.x), std::max(extent.second.y, high.y),
                     std::max(extent.second.z, high.z)};
  };
  for (size_t index = branches.size(); index-- > 0;) {
    const Branch& branch = branches[index];
    auto& extent = extents[index];
    for (int piece = branch.firstPiece; piece >= 0; piece = pieces[piece].next) {
      for (const FaceCorner& corner : CornersOf(pieces[piece])) take(extent, corner.position, corner.position);
    }
    for (const int next : branch.next) {
      if (next != 0) take(extent, extents[next].first, extents[next].second);
    }
  }
  boxes.resize(branches.size());
  parents.assign(branches.size(), 0);
  for (size_t index = 0; index < branches.size(); ++index) {
    for (const int next : branches[index].next) {
      if (next != 0) parents[next] = static_cast<int>(index);
    }
    const auto& [low, high] = extents[index];
    // What holds nothing is left as a point.
    boxes[index] = low.x <= high.x ? Box{(low + high) / 2, (high - low) / 2} : Box{};
  }
}

// A picture walks the whole tree, so its memory is laid out in that order: the branches already are, as they grow
// before their children; the pieces and their corners follow the branches, each branch's pieces in the order of its
// list. The faces that were cut in two are left out.
void FaceTree::LayOutInWalkingOrder() {
  std::vector<Piece> laidPieces;
  std::vector<FaceCorner> laidCorners;
  laidPieces.reserve(pieces.size());
  laidCorners.reserve(corners.size());
  for (Branch& branch : branches) {
    const int first = std::exchange(branch.firstPiece, -1);
    for (int index = first, previous = -1; index >= 0; index = pieces[index].next) {
      const Piece& piece = pieces[index];
      const int laid = static_cast<int>(laidPieces.size());
      (previous < 0 ? branch.firstPiece : laidPieces[previous].next) = laid;
      laidPieces.push_back({piece.plane, static_cast<uint32_t>(laidCorners.size()), piece.count, piece.tag});
      laidCorners.insert(laidCorners.end(), corners.begin() + piece.first, corners.begin() + piece.first + piece.count);
      previous = laid;
    }
  }
  pieces.swap(laidPieces);
  corners.swap(laidCorners);
}

Plane FaceTree::BestDivider(const std::vector<int>& members) const {
  Plane best{{0, 1, 0}};
  int bestCost = INT32_MAX;
  // Odd strides, since faces come in even runs of the same few directions.
  for (size_t candidate = 0; candidate < members.size(); candidate += members.size() / kCandidates | 1) {
    const Plane& plane = pieces[members[candidate]].plane;
    int counts[4] = {};
    for (size_t sample = 0; sample < members.size(); sample += members.size() / kSamples | 1) {
      ++counts[static_cast<int>(SideOf(CornersOf(pieces[members[sample]]), plane))];
    }
    const auto [on, inFront, behind, cut] = counts;
    const int cost = kCutCost * cut + std::abs(inFront - behind) - on;
    if (cost < bestCost) std::tie(best, bestCost) = std::pair(plane, cost);
  }
  return best;
}

int FaceTree::Grow(std::vector<int> members, int depth) {
  const int branch = static_cast<int>(branches.size());
  const Plane plane = BestDivider(members);
  branches.push_back({plane});
  std::vector<int> sides[2];
  for (const int piece : std::exchange(members, {})) {
    const Side side = SideFor(piece, plane, depth);
    if (side == Side::On) {
      Attach(branch, piece);
    } else if (side == Side::Both) {
      const auto [inFront, behind] = Split(piece, plane);
      sides[0].push_back(inFront);
      sides[1].push_back(behind);
    } else {
      sides[side == Side::Back].push_back(piece);
    }
  }
  for (const int side : {0, 1}) {
    const int next = sides[side].empty() ? 0 : Grow(std::move(sides[side]), depth + 1);
    branches[branch].next[side] = next;
  }
  return branch;
}

void FaceTree::Gather(FaceCorners face, const Plane& plane, int tag) {
  const int piece = Store(face, plane, tag);
  if (gathered++ == 0) gatheredFrom = piece;
}

// The gathered pieces go down together as long as a ball around them lies clearly on one side of each branch, and so
// each of them would. Below the branch where they part, each goes on alone, in the order they came.
void FaceTree::InsertGathered() {
  const size_t first = gatheredFrom, count = std::exchange(gathered, 0);
  if (count == 0) return;
  const Piece& last = pieces[first + count - 1];
  const FaceCorners all(corners.data() + pieces[first].first, last.first + last.count - pieces[first].first);
  Vec3 low = all.front().position, high = low;
  for (const FaceCorner& corner : all) {
    const Vec3 at = corner.position;
    low = {std::min(low.x, at.x), std::min(low.y, at.y), std::min(low.z, at.z)};
    high = {std::max(high.x, at.x), std::max(high.y, at.y), std::max(high.z, at.z)};
  }
  const Vec3 middle = (low + high) / 2;
  float radius = 0;
  for (const FaceCorner& corner : all) radius = std::max(radius, (corner.position - middle).Length());
  // Wide enough that no rounding of the corners' heights could put one of them on the other side or in the plane.
  radius *= 1.001f;
  const float slack = 2 * kPlaneThickness + 1e-5f * (std::abs(middle.x) + std::abs(middle.y) + std::abs(middle.z));
  int branch = 0, depth = 0;
  for (; depth <= kMaxDepth; ++depth) {
    const Plane& plane = branches[branch].plane;
    const float height = plane.Height(middle);
    if (std::abs(height) <= radius * plane.normal.Length() + slack + 1e-5f * std::abs(plane.offset)) break;
    const int next = branches[branch].next[height < 0];
    if (next == 0) break;
    branch = next;
  }
  for (size_t piece = first; piece < first + count; ++piece) InsertAt(branch, static_cast<int>(piece), depth);
}

void FaceTree::InsertAt(int branch, int piece, int depth) {
  // Most steps go on to a branch that is there already.
  const auto beyond = [&](bool isBehind) {
    const int next = branches[branch].next[isBehind];
    return next != 0 ? next : AddBranch(branch, isBehind, piece);
  };
  for (Side side; (side = SideFor(piece, branches[branch].plane, depth)) != Side::On; ++depth) {
    if (side == Side::Both) {
      const auto [inFront, behind] = Split(piece, branches[branch].plane);
      InsertAt(beyond(true), behind, depth + 1);
      piece = inFront;
    }
    branch = beyond(side == Side::Back);
  }
  Attach(branch, piece);
}

int FaceTree::AddBranch(int from, bool isBehind, int piece) {
  Keep(from);
  branches[from].next[isBehind] = static_cast<int>(branches.size());
  branches.push_back({pieces[piece].plane});
  return branches[from].next[isBehind];
}

FaceTree::Mark FaceTree::Marked() {
  markedBranches = branches.size();
  return {changedBranches.size(), branches.size(), pieces.size(), corners.size()};
}

void FaceTree::RemoveInserted(std::optional<Mark> since) {
  const Mark to = since.value_or(Mark{0, builtBranches, builtPieces, builtCorners});
  // Backwards, so that a branch changed twice gets its first state back.
  while (changedBranches.size() > to.changes) {
    branches[changedBranches.back().first] = changedBranches.back().second;
    changedBranches.pop_back();
  }
  branches.resize(to.branches);
  pieces.resize(to.pieces);
  corners.resize(to.corners);
  markedBranches = to.branches;
}

}  // namespace tovik
