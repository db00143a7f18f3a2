#include "board/collectors/firecracker.h"
#include "rules/board/level_manager.h"

namespace tovik {

/// A brick lock that hides and holds its cell's item and refuses every hit. Touching walls of one name are a group,
/// which only its firecracker removes.
class ItemWall final : public CollectItem {
 public:
  int GetGoalType() const override { return GoalTypeOf("ItemWall"); }
  bool Use(const Hit&) override { return false; }
  void Shake() override {}
  void StartInit() override;
  void SetAllChildLayer(RenderLayer layer) override;

 private:
  void Init(const ShapeSetup& setup) override;
  void OnRemoved() override;

  /// The wall of the same group on that side, if any.
  Ref<ItemWall> Beside(Direction side) const;
  void SetSprite();
  void FindGroup(std::vector<ShapeLease>& found);
  void CreateFirecracker();

  std::string wallGroup;
  /// Of the firecracker from the group's middle, in cells.
  Vec2 offset;
  bool isGrouped = false;
  ShapeLease firecracker;
};

TOVIK_COMPONENT(ItemWall);

void ItemWall::Init(const ShapeSetup& setup) {
  CollectItem::Init(setup);
  isDock = isHinder = true;
  CUProp = CUPropLockPierce = false;
  ++order;
  wallGroup = TextProperty(setup, "wall");
  const std::vector<std::string_view> shift = Split(TextProperty(setup, "offset"), ":");
  offset = shift.size() == 2 ? Vec2(ToInteger(shift[0]).value_or(0), ToInteger(shift[1]).value_or(0)) : Vec2();
  isGrouped = false;
  firecracker = {};
}

void ItemWall::StartInit() {
  slot->isCovered = true;
  Later(0, [this] {
    SetSprite();
    if (slot->shape) slot->shape->SetActive(false);
    // A group of an odd outline has several top left corners; the first is its main wall.
    if (!isGrouped && !Beside(Direction::Top) && !Beside(Direction::Left)) CreateFirecracker();
  });
}

Ref<ItemWall> ItemWall::Beside(Direction side) const {
  const Ref<Slot> cell = LevelManager::GetSlotWithDirection(slot, side);
  const Ref<ItemWall> wall = cell ? cell->lockNode.As<ItemWall>() : nullptr;
  return wall && wall->wallGroup == wallGroup ? wall : nullptr;
}

void ItemWall::SetSprite() {
  const bool left = static_cast<bool>(Beside(Direction::Left)), right = static_cast<bool>(Beside(Direction::Right));
  const std::string_view band = !Beside(Direction::Top) ? "Top" : Beside(Direction::Down) ? "Mid" : "Under";
  sprite->SetSprite(fmt::format("dynamite-Wall_{}_{}", band, left && right ? "Mid" : "Left"));
  sprite->SetFlipX(left && !right);
}

void ItemWall::FindGroup(std::vector<ShapeLease>& found) {
  if (std::exchange(isGrouped, true)) return;
  found.emplace_back(this);
  for (const Direction side : {Direction::Left, Direction::Right, Direction::Top, Direction::Down}) {
    if (const Ref<ItemWall> wall = Beside(side)) wall->FindGroup(found);
  }
}

void ItemWall::CreateFirecracker() {
  std::vector<ShapeLease> group;
  FindGroup(group);
  Rect bounds{GetPosition(), GetPosition()};
  for (const ShapeLease& wall : group) {
    const Vec2 at = wall->GetPosition();
    bounds = {{std::min(bounds.min.x, at.x), std::min(bounds.min.y, at.y)},
              {std::max(bounds.max.x, at.x), std::max(bounds.max.y, at.y)}};
  }
  const ShapeLease made(Firecracker::Create(*this, group, bounds.Center() + offset));
  for (const ShapeLease& wall : group) wall.Get().As<ItemWall>()->firecracker = made;
}

void ItemWall::SetAllChildLayer(RenderLayer layer) {
  Shape::SetAllChildLayer(layer);
  if (firecracker) firecracker->SetAllChildLayer(layer);
}

void ItemWall::OnRemoved() {
  ShowEffect("effect_wall_dudur", 2);
  slot->isCovered = false;
  if (slot->shape) slot->shape->SetActive(true);
  if (firecracker) firecracker.Get().As<Firecracker>()->OnWallRemoved();
}

}  // namespace tovik
