#include "board/boosters/disco.h"

#include "board/boosters/booster_reports.h"
#include "rules/board/fall_manager.h"
#include "rules/board/level_manager.h"
#include "rules/goals/collection_manager.h"
#include "rules/resources/shape_factory.h"

namespace tovik {
namespace {

constexpr float kClearTime = 2.3f, kHandOverTime = 2.45f, kFallTime = 2.8f, kCopyHoldTime = 3;
/// The rays set off within this time, and each flies for `lightTime`.
constexpr float kRaySpread = 1.3f;
constexpr float kPulseTime = 0.5f;
/// Swaps of two drawn places that mix the order in which the rays set off.
constexpr int kMixingSwaps = 100;
constexpr float kPartnerLingers = 0.03f;
/// Among the board's objects: the ball and its lights in front of the cubes, its effects in front of those.
constexpr int kBallSiblingIndex = 200, kEffectSiblingIndex = 250;

}  // namespace

struct Disco::Rays {
  Ref<Slot> cell;
  int copyShapeBit = kNoCopy;
  Slots removeSlots;
  /// The cubes that a ray has reached, or the copies made of them, as they were reached.
  std::vector<ShapeLease> removedShapes;
  std::vector<Lease> effects;
  /// The ball's cell, the cells that the rays aim at, and the falls until the clearing is over.
  MoveHold inUse;
  MoveHolds reserved, stops;
  /// Input, while the rays or the copies that follow are at work.
  MoveHold input;
  /// The move, until the clearing, or while the copies begin.
  MoveHold touched;

  void Arrive(const ShapeLease& cube);
  void Clear();
  void HandOver();
  void Release();
};

void Disco::Rays::Arrive(const ShapeLease& cube) {
  if (!cube) return;
  const Ref<Slot> at = cube->slot;
  if (copyShapeBit > 0) {
    CollectionManager::Instance()->Collect(cube.Get(), true);
    at->ReplaceShape(copyShapeBit);
    BoosterReports::CountMadeForChallenge(copyShapeBit, *at);
    at->shape->isMix = true;
    at->shape->PlayMixEffect(false);
    removedShapes.emplace_back(at->shape);
  } else if (!at->IsUsing() || at->useBy == cell) {
    effects.emplace_back(
        ShapeFactory::CreateEffectAt("effect_star_reach", ShapeFactory::kUntilRecycled, at->Position()));
    removedShapes.push_back(cube);
    tween::Kill(cube->node);
    tween::Sequence()
        .SetTarget(cube->node)
        .Append(tween::Scale(cube->node, 0.9f, kPulseTime))
        .Append(tween::Scale(cube->node, 1.1f, kPulseTime))
        .SetLoops(Tween::kForever);
  }
}

void Disco::Rays::Clear() {
  // The ball's last hit: the copies, which go on, end the wait at a step of their own.
  if (copyShapeBit <= 0) touched.Release();
  for (const Lease& effect : effects) Pools::Recycle(effect.Get());
  reserved.Release();
  if (copyShapeBit > 0) return;

  Slots cleared;
  for (const ShapeLease& cube : removedShapes) {
    if (!cube) continue;
    tween::Kill(cube->node);
    cube->node->SetScale(1);
    cleared.push_back(cube->slot);
  }
  LevelManager::BreakAround(cleared);
  for (const ShapeLease& cube : removedShapes) {
    if (cube) LevelManager::TryUseShape(cube->slot, {HitKind::DISCO, cube->bit});
  }
  Release();
}

void Disco::Rays::HandOver() {
  if (removedShapes.empty()) return Release();
  inUse.Release();
  cell->SetUpdateState(true, removedShapes, std::move(input));
}

void Disco::Rays::Release() {
  inUse.Release();
  FallManager::FreeInput(input);
}

TOVIK_COMPONENT(Disco);

void Disco::Init(const ShapeSetup& setup) {
  ComboItem::Init(setup);
  bit = typeBit | std::clamp(setup.ColorBits(), Const::BALL_YELLOW, Const::BALL_ORANGE);
  copyShapeBit = kNoCopy;
}

void Disco::InitWithFile(std::string_view name) {
  colorType = Util::ColorNumberByBit(bit);
  std::string picture(name);
  if (!picture.empty()) picture.back() = static_cast<char>('0' + colorType);
  ComboItem::InitWithFile(picture);
}

void Disco::Fire(const Hit& hit) {
  const auto rays = std::make_shared<Rays>(Rays{.cell = slot, .copyShapeBit = copyShapeBit});
  rays->inUse = std::move(inUse);
  rays->stops = TakeHolds();
  if (Util::ShapeTypeByBit(hit.byBit) == Const::ITEM_DISCO && hit.kind != HitKind::PROP) {
    rays->inUse.Release();
    ShapeFactory::TintEffect(ShowBoardEffect("effect_discoball_dudur_01", 1.5f, node->Position(), kEffectSiblingIndex),
                             bit);
    PlaySound("item_special_disco_explode");
  } else {
    Shine(hit, rays);
  }
  Schedule(kClearTime, [rays] { rays->Clear(); });
  Schedule(kFallTime, [rays] { FallManager::StartFall(rays->stops); });
  if (copyShapeBit > 0) Schedule(kHandOverTime, [rays] { rays->HandOver(); });
  Remove();
  if (copyShapeBit <= 0) BoosterReports::Used(Const::PropType::UseDisco);
}

void Disco::Shine(const Hit& hit, const std::shared_ptr<Rays>& rays) {
  rays->input = FallManager::HoldInput("disco");
  rays->stops.Add(FallManager::StopFall("disco"));
  node->SetSiblingIndex(kBallSiblingIndex);
  if (hit.kind != HitKind::PROP) {
    rays->touched = FallManager::CollectTouchedCube(Touched::Item, "disco");
    // The cell's queue of copies keeps the move open from the hand-over on; the ball's wait overlaps it a little.
    if (copyShapeBit > 0) Schedule(kCopyHoldTime, [rays] { rays->touched.Release(); });
  }
  PlaySound("item_special_disco_ray");
  PlaySoundAt(kClearTime, "item_special_disco_explode");
  const Vec3 at = node->Position();
  ShowBoardEffect(fmt::format("effect_discoball_{}_shiyong", fileTail[colorType - 1]), kClearTime, at,
                  kEffectSiblingIndex);
  ShowBoardEffect("effect_discoball_dudur", 3.8f, at, kEffectSiblingIndex);

  for (const Ref<Slot> cell : LevelManager::slots) {
    if (cell->ShapeBit() != Util::ColorValByBit(bit) || cell->IsUsing() || cell->isCovered) continue;
    cell->SetUsing(slot);
    rays->reserved.Add(cell->RejectsFallInside("disco ray"));
    rays->removeSlots.push_back(cell);
  }
  if (Slots& order = rays->removeSlots; !order.empty()) {
    for (int swap = 0; swap < kMixingSwaps; ++swap) {
      const int first = Random().Int(static_cast<int>(order.size()));
      std::swap(order[first], order[Random().Int(static_cast<int>(order.size()))]);
    }
  }

  // Every light is at the ball from the start, flattened, and sets off in its turn; all go at the clearing.
  const Vec3 from = node->Position() - Vec3(0, 0.1);
  const float interval = kRaySpread / std::max<size_t>(rays->removeSlots.size(), 1);
  for (float delay = 0; const Ref<Slot> target : rays->removeSlots) {
    const Vec3 to = target->Position();
    const Ref<Node> light = ShowBoardEffect("effect_disco_light", kClearTime, from, kBallSiblingIndex);
    light->SetRotation(Degrees(std::atan2(to.y - from.y, to.x - from.x)));
    light->SetScale({0, 1, 1});
    rays->effects.emplace_back(light);
    tween::Move(light, to, lightTime).SetDelay(delay);
    Schedule(delay + lightTime, [rays, cube = ShapeLease(target->shape)] { rays->Arrive(cube); });
    delay += interval;
  }
}

void Disco::Mix(Ref<ComboItem> partner, Ref<Slot> target) {
  node->SetLocalPosition(target->node->LocalPosition());
  if (partner->typeBit == Const::ITEM_DISCO) {
    BeginPair(Pair::DiscoDisco, target);
    LevelManager::TryUseShape(partner->slot, {HitKind::MIX, bit, slot});
    return Double(target);
  }
  copyShapeBit = partner->typeBit;
  BeginPair(copyShapeBit == Const::ITEM_BOMB ? Pair::DiscoBomb : Pair::DiscoRocket, target);
  if (copyShapeBit == Const::ITEM_ROCKET) LevelManager::AddScore(score);
  Schedule(kPartnerLingers, [partner = ShapeLease(partner)] { Absorb(partner.Get()); });
  LevelManager::TryUseShape(slot, {HitKind::TOUCH});
}

}  // namespace tovik
