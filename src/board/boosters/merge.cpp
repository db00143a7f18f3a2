#include "board/boosters/merge.h"

#include "board/boosters/booster_reports.h"
#include "board/boosters/combo_item.h"
#include "board/core/per_level.h"
#include "rules/board/fall_manager.h"
#include "rules/board/level_manager.h"
#include "rules/board/shape_music_manager.h"
#include "rules/goals/collection_manager.h"
#include "rules/level/level.h"
#include "rules/resources/shape_factory.h"

namespace tovik {
namespace {

constexpr float kSlideTime = 0.3f, kSlideOvershoot = 3;

/// This level's tutorial shows a rocket that clears a row.
constexpr int kRocketLessonLevel = 2;
constexpr int kHorizontalRocket = Const::ITEM_ROCKET | 1;
struct RocketLesson {
  bool isMixRocket = false;
};

void Slide(Ref<Node> node, const Slot& target) {
  tween::Kill(node);
  node->SetRotation(0);
  node->SetScale(1);
  tween::LocalMove(node, target.node->LocalPosition(), kSlideTime).SetEase(Ease::InBack, kSlideOvershoot);
}

/// Calls `action` in the frame in which the slides begun just now end.
void OnArrival(Ref<Slot> target, Action action) {
  tween::Sequence().AppendInterval(kSlideTime).OnComplete(target, [target, action = std::move(action)] {
    if (target) action();
  });
}

int BoosterBitFor(const Shape& cube) {
  if (cube.groupType == Const::GROUP_TYPE::DISCO) return Const::ITEM_DISCO | cube.bit;
  const bool isLesson = cube.groupType == Const::GROUP_TYPE::ROCKET &&
                        LevelManager::CurrentLevel().GetLevelIndex() == kRocketLessonLevel &&
                        !std::exchange(PerLevel<RocketLesson>().isMixRocket, true);
  return isLesson ? kHorizontalRocket : cube.groupType;
}

/// Slides the cube of `cell` to `target`; the cell takes no item until the hold that this gives lets go.
MoveHold SendOff(Slot& cell, const Slot& target) {
  const Ref<Shape> cube = cell.shape;
  cube->isDock = true;
  cube->Keep(FallManager::CollectTouchedCube(Touched::Cube, "merging", &cell));
  CollectionManager::Instance()->Collect(cube, false);
  MoveHold reserved = cell.RejectsFallInside("merge");
  cell.Unlock(HitKind::MIX);

  const Ref<Node> glow = ShapeFactory::CreateEffectUnder("merge_glow", kSlideTime, cell.node->Parent());
  glow->SetLocalPosition(cube->node->LocalPosition());
  Slide(glow, target);
  cube->SetAllChildLayer(RenderLayer::Item);
  Slide(cube->node, target);
  return reserved;
}

void PopUp(Ref<Shape> booster) {
  booster->SetAllChildLayer(RenderLayer::Chip);
  // The picture and not the item, whose tweens end when it starts to fall.
  const Ref<Node> picture = booster->shapeNode;
  tween::Sequence()
      .SetTarget(picture)
      .Append(tween::Scale(picture, 2.5f, 0.1f))
      .Append(tween::Scale(picture, 0.7f, 0.15f).SetEase(Ease::InOutCubic))
      .Append(tween::Scale(picture, 1.f, 0.1f).SetEase(Ease::OutBack))
      .OnComplete(booster, [booster] { booster->node->SetLayer({}); });
  booster->PlayMixEffect(true);
}

void MakeBooster(Ref<Slot> target, int boosterBit) {
  // The lesson's rocket is reported with its direction, so the refill's bias takes no notice of it.
  BoosterReports::Used(static_cast<Const::PropType>(boosterBit & ~0xF00));
  BoosterReports::Generated(*target, boosterBit);
  LevelManager::TryUseShape(target, {HitKind::MIX});
  target->ReplaceShape(boosterBit);
  PopUp(target->shape);
  BoosterReports::CountMadeForChallenge(boosterBit, *target);
}

void Combine(Ref<Slot> target, std::vector<ShapeLease> boosters, MoveHold stopped) {
  ShapeMusicManager::PlayEffect("combo_merge");
  std::erase_if(boosters, [](const ShapeLease& booster) { return !booster; });
  if (boosters.size() < 2) {
    // Something has set the others off on the way.
    if (!boosters.empty()) LevelManager::TryUseShape(boosters[0]->slot, {HitKind::TOUCH});
    return FallManager::StartFall(stopped);
  }
  boosters[0]->Keep(std::move(stopped));
  boosters[0].Get().As<ComboItem>()->Mix(boosters[1].Get().As<ComboItem>(), target);
  for (const ShapeLease& spare : std::span(boosters).subspan(2)) {
    if (spare) LevelManager::TryUseShape(spare->slot, {HitKind::MIX});
  }
}

}  // namespace

void Merge::MixShape(Ref<Slot> target, Slots group) {
  const SharedHolds held = Share(MoveHolds());
  held->Add(FallManager::StopFall("merge"));
  const int boosterBit = BoosterBitFor(*target->shape);
  std::erase_if(group, [&](Ref<Slot> cell) { return cell == target || !cell->IsBall(); });
  std::vector<ShapeLease> others;
  for (const Ref<Slot> cell : group) others.emplace_back(cell->shape);
  group.push_back(target);
  for (const Ref<Slot> cell : group) held->Add(SendOff(*cell, *target));

  OnArrival(target, [=, tapped = ShapeLease(target->shape)] {
    held->Release();
    for (const ShapeLease& cube : others) {
      if (cube) LevelManager::TryUseShape(cube->slot, {HitKind::MIX});
    }
    if (tapped) MakeBooster(target, boosterBit);
    FallManager::StartFall(*held);
  });
}

int Merge::MixItem(Ref<Slot> target, Slots group) {
  const SharedHold stopped = Share(FallManager::StopFall("merge"));
  std::erase_if(group, [](Ref<Slot> cell) { return !cell->IsNormalItem(); });
  std::ranges::stable_sort(group, std::greater(),
                           [&](Ref<Slot> cell) { return std::pair(cell->shape->typeBit, cell == target); });
  std::vector<ShapeLease> boosters;
  for (const Ref<Slot> cell : group) {
    cell->Unlock(HitKind::MIX);
    Slide(cell->shape->node, *target);
    boosters.emplace_back(cell->shape);
  }
  OnArrival(target, [target, boosters, stopped] { Combine(target, boosters, std::move(*stopped)); });
  return boosters.front()->typeBit;
}

}  // namespace tovik
