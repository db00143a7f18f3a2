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
  /// On the next frame, once its neighbours stand in their cells: its picture, and with the main wall the group and its
  /// firecracker; then it covers the cell and hides the item beneath.
  void InitWithFile(std::string_view name) override;
  void SetAllChildLayer(RenderLayer layer) override;

  /// The cell's lock is a wall of this one's group.
  bool IsInSameGroup(Ref<Slot> cell) const;
  /// Gathers the group into the main wall's `groups`, from `cell` outwards.
  void FindGroup(Ref<Slot> cell);
  /// The middle of the group's walls in the world, shifted by `offset`.
  Vec3 GetCenterPos() const;
  void CreateFirecracker(Vec3 position);
  /// The first of `walls` that is a main wall, or none.
  static Ref<ItemWall> FindMainWall(const std::vector<ShapeLease>& walls);
  /// A wall has no layers to add.
  void AddThick(int) override {}

  static constexpr std::array<std::string_view, 6> resName = {"dynamite-Wall_Top_Left",   "dynamite-Wall_Top_Mid",
                                                              "dynamite-Wall_Mid_Left",   "dynamite-Wall_Mid_Mid",
                                                              "dynamite-Wall_Under_Left", "dynamite-Wall_Under_Mid"};

  std::string wallGroup;
  /// The group's top left wall, which makes the firecracker.
  bool isMainWall = false;
  /// On the main wall: the whole group, the main wall first.
  std::vector<ShapeLease> groups;
  /// The main wall of the group, once the group has been found.
  Ref<ItemWall> firstShape;
  /// The main wall of a found group.
  bool isFirst = false;
  /// Hidden while the wall stands.
  ShapeLease underShape;
  /// Of the firecracker from the group's middle, in cells.
  Vec2 offset;

 private:
  void Init(const ShapeSetup& setup) override;
  void OnRemoved() override;
  /// The wall of the same group on that side, if any.
  Ref<ItemWall> Beside(Direction side) const;
  void SetSprite();
  void Gather(Ref<ItemWall> mainWall);

  /// The group's firecracker, which is told when the walls go.
  ShapeLease firecracker;
};

TOVIK_COMPONENT(ItemWall);

void ItemWall::Init(const ShapeSetup& setup) {
  CollectItem::Init(setup);
  _isDock = isHinder = true;
  CUProp = CUPropLockPierce = false;
  ++order;
  wallGroup = TextProperty(setup, "wall");
  const std::vector<std::string_view> shift = Split(TextProperty(setup, "offset"), ":");
  offset = shift.size() == 2 ? Vec2(ToInteger(shift[0]).value_or(0), ToInteger(shift[1]).value_or(0)) : Vec2();
  isMainWall = isFirst = false;
  groups.clear();
  firstShape = nullptr;
  underShape = {};
  firecracker = {};
}

void ItemWall::InitWithFile(std::string_view) {
  Later(0, [this] {
    SetSprite();
    // A group of an odd outline has several top left corners; the first to look finds the group.
    if (isMainWall && !firstShape) {
      FindGroup(slot);
      CreateFirecracker(GetCenterPos());
    }
    slot->isCovered = true;
    underShape = slot->shape;
    if (underShape) underShape->SetActive(false);
  });
}

bool ItemWall::IsInSameGroup(Ref<Slot> cell) const {
  const Ref<ItemWall> wall = cell ? cell->lockNode.As<ItemWall>() : nullptr;
  return wall && wall->wallGroup == wallGroup;
}

Ref<ItemWall> ItemWall::Beside(Direction side) const {
  const Ref<Slot> cell = LevelManager::GetSlotWithDirection(slot, side);
  return IsInSameGroup(cell) ? cell->lockNode.As<ItemWall>() : nullptr;
}

void ItemWall::SetSprite() {
  const bool above = !!Beside(Direction::Top), below = !!Beside(Direction::Down);
  const bool left = !!Beside(Direction::Left), right = !!Beside(Direction::Right);
  const int band = !above ? 0 : below ? 2 : 4;
  sprite->SetSprite(resName.at(band + (left && right ? 1 : 0)));
  sprite->SetFlipX(left && !right);
  if (!above && !left) isMainWall = true;
}

void ItemWall::FindGroup(Ref<Slot> cell) {
  if (!IsInSameGroup(cell)) return;
  cell->lockNode.As<ItemWall>()->Gather(this);
}

void ItemWall::Gather(Ref<ItemWall> mainWall) {
  if (firstShape || isFirst) return;
  isFirst = this == mainWall.Get();
  firstShape = mainWall;
  mainWall->groups.emplace_back(this);
  for (const Direction side : {Direction::Left, Direction::Right, Direction::Top, Direction::Down}) {
    if (const Ref<ItemWall> wall = Beside(side)) wall->Gather(mainWall);
  }
}

Vec3 ItemWall::GetCenterPos() const {
  Rect bounds{GetPosition(), GetPosition()};
  for (const ShapeLease& wall : groups) {
    const Vec2 at = wall->GetPosition();
    bounds = {{std::min(bounds.min.x, at.x), std::min(bounds.min.y, at.y)},
              {std::max(bounds.max.x, at.x), std::max(bounds.max.y, at.y)}};
  }
  const Vec2 center = bounds.Center() + offset;
  return {center.x, center.y, -2};
}

Ref<ItemWall> ItemWall::FindMainWall(const std::vector<ShapeLease>& walls) {
  for (const ShapeLease& wall : walls) {
    if (const Ref<ItemWall> found = wall.Get().As<ItemWall>(); found && found->isMainWall) return found;
  }
  return nullptr;
}

void ItemWall::CreateFirecracker(Vec3 position) {
  const Ref<ItemWall> mainWall = FindMainWall(groups);
  const ShapeLease made(Firecracker::Create(mainWall ? *mainWall : *this, groups, position));
  for (const ShapeLease& wall : groups) wall.Get().As<ItemWall>()->firecracker = made;
}

void ItemWall::SetAllChildLayer(RenderLayer layer) {
  Shape::SetAllChildLayer(layer);
  if (firecracker) firecracker->SetAllChildLayer(layer);
}

void ItemWall::OnRemoved() {
  ShowEffect("effect_wall_dudur", 2);
  _isDock = false;
  slot->isCovered = false;
  if (underShape) underShape->SetActive(true);
  if (firecracker) firecracker.Get().As<Firecracker>()->OnWallRemoved();
}

}  // namespace tovik
