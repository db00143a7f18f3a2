/*
 * Turns a solid's settings into a mesh and a placement, and keeps the list of enabled solids that
 * the painter goes through for each picture.
 */
#include "engine/solid/solid.h"

#include "engine/templates/binder.h"

namespace tovik {

TOVIK_COMPONENT(Solid);

std::vector<const Solid*>& Solid::Running() {
  static auto& solids = *new std::vector<const Solid*>;
  return solids;
}

void Solid::Bind(Binder& bind) {
  // Replaces the whole shape, so a taper or lean applied before it is lost; `extent` does the same
  // to `base`.
  bind.Setter<std::string>("shape", [&](const std::string& name) {
    const std::optional<SolidShape> named = SolidShape::Named(name);
    if (!named) throw std::invalid_argument("no such shape: " + name);
    shape = *named;
  });
  bind("taper", shape.top);
  bind("lean", shape.lean);
  bind.Setter<Vec3>("extent", [&](Vec3 extent) { placement = Affine::From({}, {}, extent); });
  bind.Setter<Vec3>("base", [&](Vec3 base) { placement.origin = base; });
  bind("color", look.color);
  bind("side", look.side);
  bind("top", look.top);
  bind("front", look.front);
  bind("topUv", look.topUv);
  bind("shadow", look.castsShadow);
}

void Solid::Set(const SolidShape& newShape, const Affine& newPlacement, Look newLook) {
  shape = newShape;
  placement = newPlacement;
  look = std::move(newLook);
  mesh = Mesh(shape, look.topUv);
  revision = ++revisions;
  // The painter's stored faces are of the old mesh, so the solid counts as moving until `Fix` is
  // called again.
  fixedPlace.reset();
}

void Solid::SetAs(const Solid& other) {
  Set(other.shape, node->World().Inverse() * (other.node->World() * other.placement), other.look);
}

void Solid::Fix() {
  // The painter compares this exactly with the same product worked out anew, so both must be
  // computed alike.
  fixedPlace = node->World() * placement;
  ++fixings;
}

void Solid::OnCreate() {
  if (mesh.Points().empty()) mesh = Mesh(shape, look.topUv);
  revision = ++revisions;
}

void Solid::OnEnable() { Running().push_back(this); }

void Solid::OnDisable() { std::erase(Running(), this); }

}  // namespace tovik
