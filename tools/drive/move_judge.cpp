/*
 * Estimates how much a tap on a cell would help to win the level. The constructor takes a
 * snapshot: it gives each cell a worth for being hit directly and one per colour for a group going
 * off beside it, then raises the cells under items that must reach the floor, and last the goal
 * items and the cubes around them. WorthOfTap only sums up these worths over what the group,
 * booster or pair would reach, and takes off the price of boosters spent. After the board changes,
 * a new judge is needed.
 */
#include "tools/drive/move_judge.h"

#include "board/boosters/rocket.h"
#include "board/core/collect_item.h"
#include "board/core/pile_item.h"
#include "rules/board/level_manager.h"
#include "rules/goals/collection_manager.h"

namespace tovik {
namespace {

constexpr float kAnyCube = 0.05f, kGoalCube = 1, kCollectedCube = 0.8f, kDrainingCube = 3;
constexpr float kGoalItem = 3, kObstacle = 1.2f;
constexpr float kBoosterBeside = 4;
constexpr float kLikelyShare = 0.3f;
constexpr float kFewItems = 4, kPlentyOfBoosters = 5;
/// A cube whose going brings other cubes beside a goal item.
constexpr float kStirringCube = 0.6f;

bool IsOneOf(int typeBit, std::initializer_list<int> kinds) { return std::ranges::count(kinds, typeBit) > 0; }
// Such items take nothing from a group beside them, only from a direct hit.
bool NeedsBlast(const Shape& item) {
  return IsOneOf(item.typeBit, {Const::BALL_PINATA, Const::ITEM_METALCRATE, Const::ITEM_GIANTPINATA});
}
bool MustReachFloor(const Shape& item) {
  return IsOneOf(item.typeBit, {Const::BALL_DUCK, Const::ITEM_DUCK4, Const::ITEM_HELICOPTER});
}

/// Whether a group of that colour beside the item would do anything to it.
bool YieldsTo(const Shape& item, int colorNumber) {
  if (NeedsBlast(item)) return false;
  if (item.typeBit == Const::ITEM_DIAMOND) return item.GetCurrentState() != 0;
  if (!IsOneOf(item.typeBit,
               {Const::ITEM_CRATE, Const::ITEM_BALLOON, Const::ITEM_EGG, Const::ITEM_POTION, Const::ITEM_COLOREDSODA}))
    return true;
  constexpr int kColorFlags = 0x3F0;
  // A state without colour flags yields to any colour; otherwise the group's own colour must be
  // among the flags.
  const int colors = item.GetCurrentState() & kColorFlags;
  return colors == 0 || (colors & Util::ColorFlag(colorNumber)) != 0;
}

/// The item that a hit on the cell reaches.
Ref<Shape> ItemOf(const Slot& cell) {
  // A large item fills further cells with PlaceShapes that lead back to it, so each of its cells
  // is judged as the item itself, and a blast over several of them counts it several times.
  const Ref<PlaceShape> place = cell.shape.As<PlaceShape>();
  return place ? place->owner.Get() : cell.shape;
}

}  // namespace

MoveJudge::MoveJudge() : remaining(CollectionManager::Instance()->GetRemainGoal()) {
  // From 1 with one booster or none on the board down to 0 with five or more; three give (5 - 3) /
  // 4 = 0.5.
  scarcity = Clamp01((kPlentyOfBoosters - LevelManager::GetAllItemsInMap().size()) / (kPlentyOfBoosters - 1));
  for (const Ref<Slot> cell : LevelManager::slots) {
    for (const Ref<Shape> item : {cell->shape, cell->lockNode}) {
      // Shifted by one to match the colour numbers by which Judge looks it up, so this loop must
      // come before Judge.
      if (const auto collector = item.As<CollectItem>()) isCollected.at(collector->MatchType + 1) = true;
    }
  }
  // Worths are later looked up by a cell's index, so that must equal its position in `slots`.
  for (const Ref<Slot> cell : LevelManager::slots) worths.push_back(Judge(*cell));
  FavourColumnsThatMustDrain();
  FavourTheLastItems();
}

void MoveJudge::FavourTheLastItems() {
  // The fewer goal items are left, the more each of them is worth going out of the way for.
  const auto isGoalItem = [](const CellWorth& worth) { return worth.direct >= kGoalItem; };
  // With two or fewer such cells the factor is 1 + 4 / 2 = 3, with four it is 2, and with forty
  // 1.1. Cells that the draining pass has raised to 3 or more are counted as well.
  const float urgency = 1 + kFewItems / std::max<float>(std::ranges::count_if(worths, isGoalItem), 2);
  std::map<int, float> stirring;
  for (const Ref<Slot> cell : LevelManager::slots) {
    CellWorth& worth = worths[cell->index];
    if (!isGoalItem(worth)) continue;
    worth.direct *= urgency;
    for (float& beside : worth.beside) beside *= urgency;
    for (const Ref<Slot> other : LevelManager::GetAroundSlots(cell, 2)) {
      const float nearness = 1.f / std::max(std::abs(other->X - cell->X) + std::abs(other->Y - cell->Y), 1);
      // Taking a cube lets those above it fall, so the whole run of cubes below a nearby cell
      // shares its nearness. Anything but a cube or a wall ends the run.
      for (Ref<Slot> under = other; under && (under->IsBall() || under->IsWall()); under = under->below) {
        // The best nearness is kept, not the sum. A cell one across and one up has nearness 1/2
        // and gives 1/4.
        if (under->IsBall()) stirring[under->index] = std::max(stirring[under->index], nearness * nearness);
      }
    }
  }
  // Added only after the loop, or a cube raised here could pass for a goal item there. At urgency
  // 3 a value of 1/4 adds 0.6 * 3 * 0.25 = 0.45.
  for (const auto& [index, nearness] : stirring) worths[index].direct += kStirringCube * urgency * nearness;
}

bool MoveJudge::IsWanted(int goalType) const {
  const auto found = remaining.find(goalType);
  return found != remaining.end() && found->second > 0;
}

MoveJudge::CellWorth MoveJudge::Judge(const Slot& cell) const {
  CellWorth worth;
  if (cell.lockNode) {
    // Neither a hit nor a neighbouring group gains anything here.
    if (cell.lockNode->bit == Const::LOCK_WALL) return worth;
    const bool isGoal = IsWanted(cell.lockNode->GetGoalType());
    if (cell.lockNode->bit == Const::LOCK_FRAME) {
      worth.direct = isGoal ? kGoalItem : kObstacle;
      worth.beside.fill(worth.direct);
      return worth;
    }
    // Other locks do not end the judging: what lies inside adds its own worth below.
    if (isGoal && !cell.IsEmpty() && !cell.IsHinder()) worth.direct = kGoalItem;
  }

  const Ref<Shape> item = ItemOf(cell);
  // These gain nothing from a hit of their own, but a worth given for the lock above is still
  // returned.
  if (!item || item->IsWall() || item->IsNormalItem() || MustReachFloor(*item) || item.As<CollectItem>()) return worth;
  if (cell.IsBall()) {
    const bool collected = isCollected[Util::ColorNumberByBit(item->bit)];
    worth.direct += IsWanted(item->GetGoalType()) ? kGoalCube : collected ? kCollectedCube : kAnyCube;
    return worth;
  }
  const bool isGoal = IsWanted(item->GetGoalType()) || IsWanted(item->GetCreateGoalType());
  const bool staysForGood = IsOneOf(item->typeBit, {Const::BALL_HAT, Const::ITEM_FISH, Const::ITEM_DONUTMAKER});
  const float hit = isGoal ? kGoalItem : staysForGood ? 0 : kObstacle;
  // A goal item that needs a blast gets 2 * 3 = 6 for a direct hit and nothing for groups beside
  // it.
  worth.direct += NeedsBlast(*item) ? 2 * hit : hit;
  for (int color = 1; color < std::ssize(worth.beside); ++color) worth.beside[color] = YieldsTo(*item, color) ? hit : 0;
  return worth;
}

// Clears the way for wanted items that must reach the floor. Cells further down that are worth
// nothing yet and hold no normal item stay as they are, and two such items in one column add up.
void MoveJudge::FavourColumnsThatMustDrain() {
  for (const Ref<Slot> cell : LevelManager::slots) {
    const Ref<Shape> item = ItemOf(*cell);
    if (!item || !MustReachFloor(*item) || !IsWanted(item->GetGoalType())) continue;
    for (Ref<Slot> under = cell->below; under; under = under->below) {
      CellWorth& worth = worths[under->index];
      if (worth.direct > 0 || under->IsNormalItem()) worth.direct += kDrainingCube;
      for (float& beside : worth.beside) beside += beside > 0 ? kDrainingCube : 0;
    }
  }
}

// Can be below zero, when a booster is worth more kept than used. A cell without a cube must hold
// a shape.
float MoveJudge::WorthOfTap(Ref<Slot> cell) const {
  if (cell->IsBall()) return WorthOfGroup(cell, LevelManager::GetGroupBySlot(cell));

  Slots group = LevelManager::GetGroupBySlot(cell);
  if (group.size() < 2) return WorthOfBooster(cell) - WorthOfKeeping(cell->shape->typeBit);
  // The two highest types make the pair. WorthOfPair counts on this order: disco before bomb
  // before rocket.
  std::ranges::stable_sort(group, std::greater(), [](Ref<Slot> member) { return member->shape->typeBit; });
  return WorthOfPair(cell, group[0], group[1]) - WorthOfKeeping(group[0]->shape->typeBit) -
         WorthOfKeeping(group[1]->shape->typeBit);
}

float MoveJudge::WorthOfGroup(Ref<Slot> cell, const Slots& group) const {
  const int color = Util::ColorNumberByBit(cell->ShapeBit());
  // A set, so that an obstacle touching several cubes of the group counts once.
  std::set<int> neighbours;
  float worth = 0;
  for (const Ref<Slot> member : group) {
    worth += worths[member->index].direct;
    for (const Ref<Slot> neighbour : LevelManager::GetNeighborSlots(member)) neighbours.insert(neighbour->index);
  }
  for (const int index : neighbours) worth += worths[index].beside[color];

  // The booster that this group would leave behind, if it is positive.
  const int booster = cell->shape->groupType;
  if (booster <= 0) return worth;
  const bool makesPair =
      std::ranges::any_of(LevelManager::GetNeighborSlots(cell), [](Ref<Slot> other) { return other->IsNormalItem(); });
  // Where it is made decides what it can reach.
  const float reach = WorthOfArea([&](const Slot& other) {
    const int across = std::abs(other.X - cell->X), along = std::abs(other.Y - cell->Y);
    const bool inRange = booster == Const::ITEM_ROCKET ? std::min(across, along) == 0 : std::max(across, along) <= 1;
    return inRange && !other.IsBall();
  });
  // With few boosters about, a new bomb adds 1.5 * 4.5 = 6.75, 0.3 of what it could reach, and 4
  // if it lies beside another booster. With five or more on the board all of this is 0.
  return worth + 1.5f * WorthOfKeeping(booster) + scarcity * (kLikelyShare * reach + (makesPair ? kBoosterBeside : 0));
}

float MoveJudge::WorthOfBooster(Ref<Slot> cell) const {
  if (cell->shape->typeBit == Const::ITEM_DISCO) return WorthOfColor(Util::ColorNumberByBit(cell->ShapeBit()));
  const Ref<Rocket> rocket = cell->shape.As<Rocket>();
  return WorthOfArea([&](const Slot& other) {
    // Whatever is neither disco nor rocket reaches the 3 by 3 cells around it.
    if (!rocket) return std::abs(other.X - cell->X) <= 1 && std::abs(other.Y - cell->Y) <= 1;
    return rocket->direction == Rocket::Direction::Horizontal ? other.Y == cell->Y : other.X == cell->X;
  });
}

float MoveJudge::WorthOfPair(Ref<Slot> cell, Ref<Slot> best, Ref<Slot> second) const {
  const int first = best->shape->typeBit, other = second->shape->typeBit;
  // A board full of copies reaches most of it.
  if (first == Const::ITEM_DISCO) return WorthOfArea([](const Slot&) { return true; }) * (other == first ? 1 : 0.8f);
  return WorthOfArea([&](const Slot& target) {
    const int across = std::abs(target.X - cell->X), along = std::abs(target.Y - cell->Y);
    // Two bombs cover 7 by 7 cells. A bomb with a rocket covers three rows and three columns, and
    // two rockets one of each.
    if (other == Const::ITEM_BOMB) return std::max(across, along) <= 3;
    return std::min(across, along) <= (first == Const::ITEM_BOMB ? 1 : 0);
  });
}

float MoveJudge::WorthOfColor(int colorNumber) const {
  return WorthOfArea([&](const Slot& cell) {
    // Covered cubes are left out even if their colour fits.
    return cell.IsBall() && !cell.isCovered && Util::ColorNumberByBit(cell.ShapeBit()) == colorNumber;
  });
}

float MoveJudge::WorthOfArea(const std::function<bool(const Slot&)>& covers) const {
  float worth = 0;
  // Only the direct worths count here; what a blast does beside its area is not reckoned.
  for (const Ref<Slot> cell : LevelManager::slots) worth += covers(*cell) ? worths[cell->index].direct : 0;
  return worth;
}

// The price of spending a booster: at scarcity 0.5 a bomb costs 2.25, and with plenty on the board
// nothing.
float MoveJudge::WorthOfKeeping(int typeBit) const {
  return scarcity * (typeBit == Const::ITEM_ROCKET ? 3 : typeBit == Const::ITEM_BOMB ? 4.5f : 6);
}

}  // namespace tovik
