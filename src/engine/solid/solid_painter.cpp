#include "engine/solid/solid_painter.h"

#include <cstring>
#include <optional>

#include "engine/scene/scene.h"

namespace tovik {
namespace {

constexpr Color kShadow = Color::Hex(0x1c1c58);
constexpr float kShadowStrength = 0.22f;

bool IsSame(const Affine& a, const Affine& b) {
  return a.origin == b.origin && a.xAxis == b.xAxis && a.yAxis == b.yAxis && a.zAxis == b.zAxis;
}

/// Adds the corners of the convex hull on the way from the first of the sorted points to the last, without the last.
void AddHalfHull(auto first, const auto& last, std::vector<Vec2>& hull) {
  const size_t start = hull.size();
  for (; first != last; hull.push_back(*first++)) {
    for (; hull.size() >= start + 2; hull.pop_back()) {
      const Vec2 edge = hull.back() - hull[hull.size() - 2], onward = *first - hull.back();
      if (edge.x * onward.y > edge.y * onward.x) break;
    }
  }
  hull.pop_back();
}

/// Adds what `cover` leaves of `piece`, as convex pieces. Both are level.
void AddUncovered(const std::vector<FaceCorner>& piece, FaceCorners cover, std::vector<std::vector<FaceCorner>>& out) {
  const size_t before = out.size();
  std::vector<FaceCorner> rest = piece, inside;
  Vec3 middle;
  for (const FaceCorner& corner : cover) middle += corner.position / static_cast<float>(cover.size());
  for (size_t i = 0; i < cover.size(); ++i) {
    const Vec3 from = cover[i].position, to = cover[(i + 1) % cover.size()].position;
    Vec3 outward = (to - from).Cross({0, 1, 0}).Normalized();
    if (outward.Dot(middle - from) > 0) outward = -outward;
    const Plane edge{outward, -outward.Dot(from)};
    const Side side = SideOf(rest, edge);
    if (side == Side::Front) {
      out.resize(before);
      return out.push_back(piece);
    }
    if (side != Side::Both) continue;
    SplitFace(rest, edge, out.emplace_back(), inside);
    rest.swap(inside);
  }
}

}  // namespace

void SolidPainter::Paint(DrawList& target, const Lens& newLens) {
  list = &target;
  lens = newLens;
  std::optional<DrawList::ShapeWriter> shapes;
  if (list->TakesPlainShapes()) shapes.emplace(*list);
  writer = shapes ? &*shapes : nullptr;
  if (writer && std::memcmp(&shadedTint, &writer->Tint(), sizeof(Color)) != 0) {
    for (Coat& coat : coats) coat.isShaded = false;
    shadedTint = writer->Tint();
  }
  if (std::exchange(fixingsSeen, Solid::fixings) != Solid::fixings) TakeInFixedSolids();
  SortSolids();
  PaintGround();
  const auto edges = ViewEdges();
  const auto sight = [&](const FaceTree::Box& box, uint32_t& open) {
    for (size_t index = 0; index < edges.size(); ++index) {
      if ((open >> index & 1) == 0) continue;
      const Plane& edge = edges[index];
      const float middle = edge.Height(box.middle);
      const float reach = std::abs(edge.normal.x) * box.half.x + std::abs(edge.normal.y) * box.half.y +
                          std::abs(edge.normal.z) * box.half.z;
      if (middle + reach < 0) return FaceTree::Sight::None;
      if (middle - reach > 0) open &= ~(1U << index);
    }
    return (open & ((1U << edges.size()) - 1)) == 0 ? FaceTree::Sight::Whole : FaceTree::Sight::Part;
  };
  tree.BackToFront(
      lens.eye,
      [&](int tag, FaceCorners face) {
        // The sprite is the solid's own, so it is looked at only while that is there.
        Coat& coat = coats[tag];
        if (coat.slot >= 0 && !isInView[coat.slot]) return;
        if (writer && !coat.isShaded) {
          coat.shade = writer->Shade(coat.color);
          coat.isShaded = true;
        }
        Emit(face, coat.color, *coat.sprite, &coat.shade);
      },
      sight);
  writer = nullptr;
}

// A shape is added only where some of it lands in the view, and of what is nearer than half the nearest, nothing is.
// So what lies wholly beyond one of these planes adds nothing. They lie a little wider than that, so that no rounding
// of the corners as the eye sees them could take in what they leave out.
std::array<Plane, 5> SolidPainter::ViewEdges() const {
  const Vec2 half = lens.view.Size() / 2, centre = lens.view.Center();
  const Vec2 wider = half + (half + Vec2{std::abs(centre.x), std::abs(centre.y)}) * 0.01f;
  const float focal = lens.focalLength;
  // As the eye sees them: positive inside.
  const std::array<Plane, 5> seen{{{{focal, 0, wider.x}},
                                   {{-focal, 0, wider.x}},
                                   {{0, focal, wider.y}},
                                   {{0, -focal, wider.y}},
                                   {{0, 0, 1}, -kNearest / 4}}};
  // Into the world: the height of a point is that of the point as the eye sees it.
  const Affine& toEye = lens.worldToEye;
  std::array<Plane, 5> edges;
  for (size_t index = 0; index < seen.size(); ++index) {
    const Vec3 normal = seen[index].normal;
    edges[index] = {{normal.Dot(toEye.xAxis), normal.Dot(toEye.yAxis), normal.Dot(toEye.zAxis)},
                    normal.Dot(toEye.origin) + seen[index].offset};
  }
  return edges;
}

void SolidPainter::TakeInFixedSolids() {
  tree = {};
  coats.clear();
  inserted.clear();
  insertedFaces.clear();
  fixed.clear();
  for (const Ref<Solid> solid : Scene::Root()->GetAllInChildren<Solid>()) {
    if (!solid->fixedPlace) continue;
    solid->slot = static_cast<int>(fixed.size());
    Fixed& entry = fixed.emplace_back();
    entry.middle = MiddleOf(*solid->fixedPlace);
    entry.reach = ReachOf(*solid->fixedPlace);
    if (solid->look.isGround) {
      LayGround(entry, *solid);
      continue;
    }
    TraceShadow(*solid, *solid->fixedPlace, entry.shadow);
    solid->mesh.ForEachFace(*solid->fixedPlace, scratch, [&](FaceCorners face, Plane plane, Mesh::Facing facing) {
      tree.Add(face, plane, AddCoat(*solid, facing, plane.normal, solid->slot));
    });
  }
  tree.Build();
}

void SolidPainter::LayGround(Fixed& ground, const Solid& solid) {
  ground.color = solid.look.color;
  solid.mesh.ForEachFace(*solid.fixedPlace, scratch, [&](FaceCorners face, const Plane&, Mesh::Facing facing) {
    if (facing == Mesh::Facing::Top) ground.top.assign(face.begin(), face.end());
  });
  if (ground.top.empty()) return;
  for (FaceCorner& corner : ground.top) corner.position.y = 0;
  for (Fixed& below : fixed) {
    for (const Outline& piece : std::exchange(below.uncovered, {})) AddUncovered(piece, ground.top, below.uncovered);
  }
  ground.uncovered = {ground.top};
}

SolidPainter::Coat SolidPainter::CoatOf(const Solid& solid, Mesh::Facing facing, Vec3 normal, int slot) {
  const Solid::Look& look = solid.look;
  const Sprite& own = facing == Mesh::Facing::Top ? look.top : facing == Mesh::Facing::Front ? look.front : look.side;
  return {daylight::Shade(look.color, normal), own ? &own : &look.side, slot};
}

int SolidPainter::AddCoat(const Solid& solid, Mesh::Facing facing, Vec3 normal, int slot) {
  coats.push_back(CoatOf(solid, facing, normal, slot));
  return static_cast<int>(coats.size()) - 1;
}

void SolidPainter::SortSolids() {
  moving.clear();
  for (Fixed& entry : fixed) entry.isThere = false;
  isInView.assign(fixed.size(), false);

  // What a moving solid's insertion does depends only on the fixed solids and the insertions before it. So those at
  // the front that come out as they were are kept, and the tree goes back to where the first that does not began.
  size_t kept = 0;
  bool keeping = true;
  for (const Solid* solid : Solid::Running()) {
    const Affine place = solid->node->World() * solid->placement;
    if (solid->fixedPlace && IsSame(place, *solid->fixedPlace)) {
      Fixed& entry = fixed.at(solid->slot);
      entry.isThere = true;
      isInView[solid->slot] = IsInView(entry.middle, entry.reach);
      continue;
    }
    moving.emplace_back(solid, place);
    if (!IsInView(place)) continue;
    if (keeping && KeepInserted(kept, *solid, place)) {
      ++kept;
      continue;
    }
    if (std::exchange(keeping, false)) RemoveInsertedFrom(kept);
    Insert(*solid, place);
  }
  if (keeping) RemoveInsertedFrom(kept);
}

bool SolidPainter::KeepInserted(size_t index, const Solid& solid, const Affine& place) {
  if (index >= inserted.size()) return false;
  const Inserted& entry = inserted[index];
  if (entry.solid != &solid || entry.revision != solid.revision || !IsSame(entry.place, place)) return false;
  const size_t end = index + 1 < inserted.size() ? inserted[index + 1].firstFace : insertedFaces.size();
  const std::span<const InsertedFace> faces = std::span(insertedFaces).subspan(entry.firstFace, end - entry.firstFace);
  // The same faces must face the eye.
  for (const InsertedFace& face : faces) {
    if ((face.plane.Height(lens.eye) > 0) != (face.coat >= 0)) return false;
  }
  // Its look may have changed without its shape.
  for (const InsertedFace& face : faces) {
    if (face.coat >= 0) coats[face.coat] = CoatOf(solid, face.facing, face.plane.normal, -1);
  }
  return true;
}

void SolidPainter::RemoveInsertedFrom(size_t index) {
  if (index >= inserted.size()) return;
  const Inserted& first = inserted[index];
  tree.RemoveInserted(first.before);
  coats.resize(first.coatsBefore);
  insertedFaces.resize(first.firstFace);
  inserted.resize(index);
}

void SolidPainter::Insert(const Solid& solid, const Affine& place) {
  inserted.push_back({&solid, solid.revision, place, tree.Marked(), coats.size(), insertedFaces.size()});
  solid.mesh.ForEachFace(place, scratch, [&](FaceCorners face, const Plane& plane, Mesh::Facing facing) {
    int coat = -1;
    if (plane.Height(lens.eye) > 0) {
      coat = AddCoat(solid, facing, plane.normal, -1);
      tree.Gather(face, plane, coat);
    }
    insertedFaces.push_back({plane, facing, coat});
  });
  tree.InsertGathered();
}

bool SolidPainter::IsInView(const Affine& place) const { return IsInView(MiddleOf(place), ReachOf(place)); }

bool SolidPainter::IsInView(Vec3 worldMiddle, float reach) const {
  const Vec3 middle = lens.worldToEye.Point(worldMiddle);
  const Vec2 half = lens.view.Size() * ((middle.z + reach) / lens.focalLength / 2);
  return middle.z + reach > kNearest && std::abs(middle.x) - reach < half.x && std::abs(middle.y) - reach < half.y;
}

void SolidPainter::TraceShadow(const Solid& solid, const Affine& place, Outline& outline) {
  outline.clear();
  if (!solid.look.castsShadow || solid.mesh.Points().empty()) return;
  footprint.clear();
  for (const Vec3 point : solid.mesh.Points()) footprint.push_back(daylight::ShadowOf(place.Point(point)));
  std::ranges::sort(footprint, {}, [](Vec2 point) { return std::pair(point.x, point.y); });
  hull.clear();
  AddHalfHull(footprint.begin(), footprint.end(), hull);
  AddHalfHull(footprint.rbegin(), footprint.rend(), hull);
  for (const Vec2 point : hull) outline.push_back({{point.x, 0, point.y}});
}

// Shadows that overlap must not add up. So they are opaque, and the ground is painted over them again, nearly so.
void SolidPainter::PaintGround() {
  bool hasGround = false;
  for (const Fixed& entry : fixed) {
    if (!entry.isThere || entry.top.empty()) continue;
    Emit(entry.top, entry.color);
    hasGround = true;
  }
  if (!hasGround) return;

  for (const Fixed& entry : fixed) {
    if (entry.isThere) Emit(entry.shadow, kShadow);
  }
  for (const auto& [solid, place] : moving) {
    TraceShadow(*solid, place, scratch);
    Emit(scratch, kShadow);
  }
  for (const Fixed& entry : fixed) {
    if (!entry.isThere) continue;
    for (const Outline& piece : entry.uncovered) Emit(piece, entry.color.WithAlpha(1 - kShadowStrength));
  }
}

template <class Add>
bool SolidPainter::Project(FaceCorners face, Add&& add) const {
  // Copies, which the compiler can keep at hand, since the corners might otherwise overwrite the lens.
  const Affine toEye = lens.worldToEye;
  const Vec2 centre = lens.view.Center();
  const float focalLength = lens.focalLength;
  for (const FaceCorner& corner : face) {
    const Vec3 seen = toEye.Point(corner.position);
    if (seen.z < kNearest / 2) return false;
    add(centre + seen.Xy() * (focalLength / seen.z), corner.uv);
  }
  return true;
}

void SolidPainter::Emit(FaceCorners face, Color color, const Sprite& sprite, const std::array<uint8_t, 4>* shade) {
  if (face.size() < 3) return;
  if (writer) {
    const std::array<uint8_t, 4> bytes = shade ? *shade : writer->ShadeAgain(color);
    if (writer->Add(sprite, bytes, face.size(), [&](auto&& add) { return Project(face, add); })) return;
  } else {
    vertices.clear();
    if (Project(face, [&](Vec2 position, Vec2 uv) { vertices.push_back({position, uv, color}); })) {
      return list->Polygon(sprite, vertices);
    }
  }
  // What comes nearer than the nearest is cut off.
  const Affine& toEye = lens.worldToEye;
  const Plane limit{{toEye.xAxis.z, toEye.yAxis.z, toEye.zAxis.z}, toEye.origin.z - kNearest};
  if (SideOf(face, limit) != Side::Both) return;
  SplitFace(face, limit, far, near);
  Emit(far, color, sprite, shade);
}

}  // namespace tovik
