#include "board/boosters/merge.h"

#include "board/boosters/booster_reports.h"
#include "board/boosters/combo_item.h"
#include "board/core/per_level.h"
#include "rules/board/fall_manager.h"
#include "rules/board/level_manager.h"
#include "rules/board/shape_music_manager.h"
#include "rules/goals/collection_manager.h"
#include "rules/level/level.h"

namespace tovik {
namespace {

constexpr float kSlideTime = 0.3f, kSlideOvershoot = 3;
/// How far a cube that slides into its own cell moves towards the viewer, which only marks the time.
constexpr float kStayDepth = 0.01f;
/// In front of the other items of the board while it slides.
constexpr int kSlidingSiblingIndex = 500;

/// This level's tutorial shows a rocket that clears a row.
constexpr int kRocketLessonLevel = 2;
constexpr int kHorizontalRocket = Const::ITEM_ROCKET | 1;
struct RocketLesson {
  bool isMixRocket = false;
};

int BoosterBitFor(const Shape& cube) {
  if (cube.groupType == Const::GROUP_TYPE::DISCO) return Const::ITEM_DISCO | cube.bit;
  const bool isLesson = cube.groupType == Const::GROUP_TYPE::ROCKET &&
                        LevelManager::CurrentLevel().GetLevelIndex() == kRocketLessonLevel &&
                        !std::exchange(PerLevel<RocketLesson>().isMixRocket, true);
  return isLesson ? kHorizontalRocket : cube.groupType;
}

/// The light that follows each cube into the target, behind the cubes that slide in the same layer.
Ref<Node> MakeGlow(const Slot& cell) {
  const Ref<Node> glow = Node::Create("CubeGlow");
  const Ref<SpriteRenderer> picture = glow->Add<SpriteRenderer>();
  picture->SetSprite("CubeGlow");
  picture->SetSortingOrder(-1);
  glow->SetParent(cell.node->Parent());
  glow->SetPosition(cell.Position());
  glow->SetScale(1);
  glow->SetLayer(RenderLayer::Item);
  return glow;
}

void PopUp(Ref<Shape> booster) {
  // An item is drawn as one, in the layer of its node.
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

Tween Slot::GetMixAction(Ref<Slot> targetSlot, Ref<Node> object) {
  // Straight, whatever shake or squash it was in.
  tween::Kill(object);
  object->SetRotation(0);
  object->SetScale(1);
  const Tween move =
      targetSlot == this
          ? tween::MoveZ(object, kStayDepth, kSlideTime)
          : tween::Move(object, targetSlot->Position(), kSlideTime).SetEase(Ease::InBack, kSlideOvershoot);
  return tween::Sequence().SetTarget(object).Append(move);
}

void Slot::MixShape(Ref<Slot> targetSlot, const Slots&, SharedHolds stopped) {
  const Ref<Shape> cube = shape;
  CollectionManager::Instance()->Collect(cube, false);
  const SharedHold reserved = Share(RejectsFallInside("merge"));
  Unlock(HitKind::MIX);
  const bool isTarget = targetSlot == this;
  const int boosterBit = isTarget ? BoosterBitFor(*cube) : 0;

  const Ref<Node> glow = MakeGlow(*this);
  GetMixAction(targetSlot, glow).OnComplete(glow, [glow] { glow->Destroy(); });
  cube->node->SetSiblingIndex(kSlidingSiblingIndex);
  cube->SetAllChildLayer(RenderLayer::Item);
  GetMixAction(targetSlot, cube->node);
  // On the cell's own clock, so that the falls restart even if the cube is taken away on its way.
  tween::Sequence()
      .AppendInterval(kSlideTime)
      .OnComplete(this,
                  [cell = Ref<Slot>(this), targetSlot, boosterBit, reserved, stopped, sliding = ShapeLease(cube)] {
                    AcceptsFallInside(*reserved);
                    if (sliding) sliding->node->SetLayer({});
                    if (cell != targetSlot) {
                      if (sliding) LevelManager::TryUseShape(cell, {HitKind::MIX});
                      return;
                    }
                    if (sliding) MakeBooster(targetSlot, boosterBit);
                    FallManager::StartFall(*stopped);
                  });
}

void Slot::MixItem(Ref<Slot> targetSlot, const Slots& group, SharedHold stopped) {
  Unlock(HitKind::MIX);
  GetMixAction(targetSlot, shape->node);
  if (group.empty() || group.back() != this) return;
  std::vector<ShapeLease> boosters;
  for (const Ref<Slot> cell : group) boosters.emplace_back(cell->shape);
  // The slides end in the order in which they began, so every booster has arrived when this one has.
  tween::Sequence().AppendInterval(kSlideTime).OnComplete(targetSlot, [targetSlot, boosters, stopped] {
    ShapeMusicManager::PlayEffect("combo_merge");
    Combine(targetSlot, boosters, std::move(*stopped));
  });
}

void Merge::MixShape(Ref<Slot> target, Slots group) {
  const SharedHolds stopped = Share(MoveHolds());
  stopped->Add(FallManager::StopFall("merge"));
  std::erase_if(group, [&](Ref<Slot> cell) { return cell == target || !cell->IsBall(); });
  group.push_back(target);
  for (const Ref<Slot> cell : group) {
    const Ref<Shape> cube = cell->shape;
    cube->_isDock = true;
    cube->Keep(FallManager::CollectTouchedCube(Touched::Cube, "merging", cell));
  }
  for (const Ref<Slot> cell : group) cell->MixShape(target, group, stopped);
}

int Merge::MixItem(Ref<Slot> target, Slots group) {
  const SharedHold stopped = Share(FallManager::StopFall("merge"));
  std::erase_if(group, [](Ref<Slot> cell) { return !cell->IsNormalItem(); });
  std::ranges::stable_sort(group, std::greater(),
                           [&](Ref<Slot> cell) { return std::pair(cell->shape->typeBit, cell == target); });
  const int strongest = group.front()->shape->typeBit;
  for (const Ref<Slot> cell : group) cell->MixItem(target, group, stopped);
  return strongest;
}

}  // namespace tovik
