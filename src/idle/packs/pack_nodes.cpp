#include "idle/packs/pack_nodes.h"

#include "engine/solid/solid.h"

namespace tovik {
namespace {

/// Along each side of the sprite; on a brick they are a unit apart.
constexpr float kStuds = 12;
constexpr Vec3 kZUp{-90, 0, 0};

float StudsAlong(Vec3 side) { return std::clamp(std::round(side.Length()), 1.f, kStuds) / kStuds; }

}  // namespace

Ref<Node> InstantiateGroup(const Pack::Group& group, Ref<Node> parent) {
  // Plain faces have a sprite too, so that everything is drawn from one texture.
  const Sprite plain = Sprite::Load("solid_plain"), edged = Sprite::Load("solid_edged"),
               studs = Sprite::Load("solid_studs");
  const Ref<Node> root = Node::Create(group.name, parent);
  for (const Pack::Piece& piece : group.pieces) {
    Solid::Look look{.color = piece.color,
                     .side = piece.finish == Pack::Finish::Plain ? plain : edged,
                     .castsShadow = piece.castsShadow,
                     .isGround = group.name == Pack::kGround};
    if (piece.finish == Pack::Finish::Studded) {
      look.top = studs;
      look.topUv = {StudsAlong(piece.place.xAxis), StudsAlong(piece.place.zAxis)};
    }
    const Ref<Node> node = Node::Create("piece", root);
    node->SetPosition(piece.place.origin);
    node->SetRotation(kZUp);
    auto solid = std::make_unique<Solid>();
    solid->Set(piece.shape, node->World().Inverse() * piece.place, std::move(look));
    static_cast<Solid*>(node->Add(std::move(solid)))->Fix();
  }
  return root;
}

}  // namespace tovik
