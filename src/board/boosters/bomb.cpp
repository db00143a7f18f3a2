/*
 * Sets a bomb off alone or as half of a pair. Each route takes over the holds and copies what its
 * blast needs before the bomb leaves the board, because the delayed callbacks run without it. Fire
 * strikes a small square, while Mix chooses a larger square for two bombs and rocket bands
 * otherwise. Falls restart at the last step of each route, through holds that its callbacks share.
 */
#include "board/boosters/bomb.h"

#include "board/boosters/booster_reports.h"
#include "board/boosters/rocket.h"
#include "framework/constants/notices/board.h"
#include "rules/board/fall_manager.h"
#include "rules/board/level_manager.h"

namespace tovik {
namespace {

constexpr int kRadius = 1, kBigRadius = 3;
constexpr float kHoldMoveTime = 0.8f;
/// From the blow until falls restart.
constexpr float kAfterBlow = 0.1f;
// Both count from the start of the mix, so the columns follow the rows by 0.67 seconds.
constexpr float kRowsTime = 1.25f, kColumnsTime = 1.92f;

/// Three lines wide along `along`, around `target` but without it.
std::vector<Slots> Band(Ref<Slot> target, const RayFlags& along, const RayFlags& across) {
  std::vector<Slots> lines;
  Slots starts;
  for (const Slots& beside : LevelManager::GetSlotInTree(target, across, 1)) {
    // At the board's edge one side has no neighbour, and front() needs a cell. For a target in row
    // 4 with rays sideways, the cells beside it in rows 3 and 5 go in by themselves, since a ray
    // leaves out its start.
    if (beside.empty()) continue;
    lines.push_back(beside);
    starts.push_back(beside.front());
  }
  starts.push_back(target);
  for (const Ref<Slot> start : starts) {
    std::ranges::move(LevelManager::GetSlotInTree(start, along), std::back_inserter(lines));
  }
  return lines;
}

}  // namespace

TOVIK_COMPONENT(Bomb);

void Bomb::Init(const ShapeSetup& setup) {
  ComboItem::Init(setup);
  bit = typeBit;
  pow = kRadius;
  effectChilds.clear();
  effectOwner = nullptr;
}

void Bomb::StrikeSquare(Ref<Slot> centre, int radius, const Hit& blow) {
  for (const Ref<Slot> cell : LevelManager::GetAroundSlots(centre, radius)) Strike(cell, blow);
}

void Bomb::Fire(const Hit& hit) {
  const Ref<Slot> cell = slot;
  const SharedHolds held = TakeMoveHolds();
  held->Add(cell->RejectsFallInside("bomb"));
  if (hit.kind != HitKind::PROP) TouchedUntil(kHoldMoveTime, "bomb");
  ShowEffect("effect_bomb_baozha", 3);
  Schedule(Const::BOMB_CONFIG::BOMB_TIME, [cell, radius = pow, blow = BlowFor(hit)] {
    PlaySound("item_special_bomb");
    StrikeSquare(cell, radius, blow);
  });
  Schedule(Const::BOMB_CONFIG::BOMB_TIME + kAfterBlow, [held] { FallManager::StartFall(*held); });
  Remove();
  BoosterReports::Used(Const::PropType::UseBomb);
}

void Bomb::SetAllChildLayer(RenderLayer layer) {
  ComboItem::SetAllChildLayer(layer);
  const Ref<Node> hint = GlowNode();
  // A new or vanished glow makes the gathered nodes stale. Without a glow the list stays empty and
  // the last loop does nothing.
  if (hint != effectOwner) {
    effectOwner = hint;
    effectChilds.clear();
    if (hint) {
      hint->FindIf([this](Node& child) {
        effectChilds.emplace_back(&child);
        return false;
      });
    }
  }
  // They go with the bomb without being pinned to the layer, since the glow goes back to a shared pool.
  for (const Ref<Node> child : effectChilds) {
    if (child) child->SetLayer({});
  }
}

void Bomb::Mix(Ref<ComboItem> partner, Ref<Slot> target) {
  if (partner->typeBit != Const::ITEM_BOMB) return UseRocketBands(partner, target);
  UseBigBomb(target);
  Absorb(partner);
  // Once both bombs have left the board and been scored.
  SendNotification(NOTICE_SCENE_SHAKE, Const::ShakeType::BigBomb);
}

void Bomb::UseBigBomb(Ref<Slot> target) {
  BeginPair(Pair::BombBomb, target);
  // Must be set before the callback copies it: a radius of 3 spans 2 * 3 + 1 = 7 cells.
  pow = kBigRadius;
  const SharedHolds held = TakeMoveHolds();
  TouchedUntil(1, "two bombs");
  ShowEffect("effect_bomb_2baozha", 3, target->Position());
  PlaySoundAt(0.5f, "combo_bomb_bomb");
  Schedule(Const::BOMB_CONFIG::DOUBLE_BOMB_TIME,
           [target, radius = pow, blow = BlowFor({})] { StrikeSquare(target, radius, blow); });
  Schedule(Const::BOMB_CONFIG::DOUBLE_BOMB_TIME + kAfterBlow, [held] { FallManager::StartFall(*held); });
  Absorb(this);
}

void Bomb::UseRocketBands(Ref<ComboItem> rocket, Ref<Slot> target) {
  BeginPair(Pair::BombRocket, target);
  const SharedHolds held = TakeMoveHolds();
  // Kept for the MIX hit that comes with the rows, which goes to the cell the bomb has left and
  // not to the target.
  const Ref<Slot> former = slot;
  const int points = score;
  ShowEffect("effect_bomb&rocket_shiyong", 3, target->Position());
  // It counts for its goal as it leaves, but scores only as the pair's first blow, after the rocket.
  Remove();
  Absorb(rocket);
  LevelManager::AddScore(points);

  TouchedUntil(3, "bomb and rocket");
  PlaySound("combo_rocket_bomb_spin");
  PlaySoundAt(1.3f, "combo_rocket_bomb_explode");
  const Hit blow{HitKind::ITEM, Const::ITEM_ROCKET, target};
  Schedule(kRowsTime, [target, former, blow] {
    Rocket::MakeAround(target);
    Rocket::Dudur(Band(target, kRaysSideways, kRaysUpAndDown), blow);
    LevelManager::TryUseShape(former, {HitKind::MIX});
  });
  // The step for the rows carries no holds, so falls stay stopped until Dudur calls back from the
  // columns.
  Schedule(kColumnsTime, [target, blow, held] {
    Rocket::Dudur(Band(target, kRaysUpAndDown, kRaysSideways), blow, [held] { FallManager::StartFall(*held); });
  });
}

// Absorb hits with MIX. Refusing it makes Use return before Fire, so a bomb taken into a pair
// starts no blast of its own.
bool Bomb::Accepts(const Hit& hit) const { return ComboItem::Accepts(hit) && hit.kind != HitKind::MIX; }

}  // namespace tovik
