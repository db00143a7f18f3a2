/*
 * Runs a firecracker from its making over a group of walls to its explosion. `Create` fills a
 * pooled object from the main wall and registers it for cubes; each arrival goes through
 * `OnCollectItemFinish`, and the last one starts `UseFinished`. Timers then lead to `Explode`,
 * which unlocks the walls and restarts the falls, and to the removal. `collecting` is held from
 * the moment enough cubes are under way until the blast or an earlier removal.
 */
#include "board/collectors/firecracker.h"

#include "engine/effects/particle_emitter.h"
#include "engine/ui/text.h"
#include "framework/constants/notices/board.h"
#include "rules/board/fall_manager.h"
#include "rules/collectors/collect_item_manager.h"
#include "rules/resources/shape_factory.h"

namespace tovik {
namespace {

/// The fuse burns from this many cubes left.
constexpr int kSparkCount = 5;
// All three count from `UseFinished`, not from each other: the spark goes out at 0.4 seconds, the
// walls go at 1.75 and the firecracker leaves at 3.75, 2 seconds after the blast.
constexpr float kSparkOutTime = 0.4f, kExplodeTime = 1.75f, kLeaveTime = 3.75f;

}  // namespace

TOVIK_COMPONENT(Firecracker);

void Firecracker::Bind(Binder& bind) {
  CollectItem::Bind(bind);
  bind.All("dial", colorSprites);
  bind("count", countTextMesh);
  bind("gather", ani);
  bind("aniPre", aniPre);
  bind("spark", spark);
  bind("circle", circle);
  bind("dudur", dudur);
}

Ref<Firecracker> Firecracker::Create(const CollectItem& mainWall, std::vector<ShapeLease> walls, Vec3 position) {
  const Ref<Firecracker> made =
      Pools::Spawn(ShapeFactory::GetPrefab("Firecracker"), mainWall.node->Parent())->Get<Firecracker>();
  made->Prepare({0, {}});
  made->canRecycle = false;
  made->Capacity = mainWall.Capacity;
  made->MatchType = mainWall.MatchType;
  made->Order = mainWall.Order;
  made->walls = std::move(walls);
  made->node->SetPosition(position);
  // Needs `walls` in place already, since it looks for the highest of them.
  made->UpdateOrder(mainWall);
  made->isFinish = false;
  made->countTextMesh->SetText(made->Capacity);
  made->ani->SetEnabled(false);
  for (const Ref<SpriteRenderer> dial : made->colorSprites) {
    dial->SetSprite(fmt::format("wall-dial_{}", Const::ColorsName.at(made->MatchType)));
  }
  made->ReStart();
  return made;
}

void Firecracker::ReStart() {
  CollectItemManager::GetFirecracker().Register(this);
  _collectCount = 0;
}

void Firecracker::UpdateOrder(const CollectItem& mainWall) {
  // Just over its own walls, whose rows sort apart, and under whatever stands in front of the group.
  int highestWall = mainWall.ZIndex();
  for (const ShapeLease& wall : walls) {
    if (wall) highestWall = std::max(highestWall, wall->ZIndex());
  }
  // With the main wall at 4 and the others at 3 and 7 this gives 8; leases whose wall has gone do
  // not count.
  SetZIndex(highestWall + 1);
}

void Firecracker::OnCollectItemStart() {
  // Cubes in flight count too: with a capacity of 10, 8 arrived and 2 flying, it is full and stops
  // taking cubes, though its counter still shows 2.
  if (IsAvailable()) return;
  collecting = CollectItemManager::AddCollecting(nullptr);
  CollectItemManager::GetFirecracker().UnRegister(this);
}

void Firecracker::OnCollectItemFinish() {
  const int left = Capacity - ++_collectCount;
  if (left <= kSparkCount) spark->SetActive(true);
  countTextMesh->SetText(left);
  PlayCollectAni();
  if (left == 0) UseFinished();
}

void Firecracker::PlayCollectAni() {
  ani->SetEnabled(true);
  ani->Play("effect_wall_gather_one");
  PlaySound("item_wall_collect");
  circle->SetLayerDeep(RenderLayer::Hinder);
  ParticleEmitter::PlayAll(circle);
}

void Firecracker::UseFinished() {
  isFinish = true;
  MoveHolds blast;
  blast.Add(FallManager::HoldInput("firecracker"));
  blast.Add(FallManager::StopFall("firecracker"));
  aniPre->node->SetActive(true);
  aniPre->SetEnabled(true);
  spark->SetParentInPlace(aniPre->node->Find("0"));
  spark->SetScale(1);
  spark->SetLayerDeep(RenderLayer::Hinder);
  PlaySound("item_wall_explode");
  ani->node->SetActive(false);
  aniPre->Play("effect_wall_prepare");
  Later(kSparkOutTime, [this] { spark->SetActive(false); });
  // The stop lets go with the explosion, or with the step's end should the firecracker have gone before.
  Later(kExplodeTime, [this, blast = Share(std::move(blast))] { Explode(*blast); });
  Later(kLeaveTime, [this] { Remove(); });
}

void Firecracker::Explode(MoveHolds& blast) {
  dudur->SetActive(true);
  aniPre->node->Find("0")->SetActive(false);
  for (const ShapeLease& wall : walls) {
    if (wall) wall->slot->RemoveLock();
  }
  // The rest after the blast decides the level, even if nothing falls.
  FallManager::HoldUntilRest(HoldKind::Collect, "firecracker", nullptr);
  collecting.Release();
  FallManager::StartFall(blast);
}

void Firecracker::OnWallRemoved() {
  // `isFinish` is set before the blast, so the walls that the blast itself takes do not remove the
  // firecracker here; the timer in `UseFinished` does.
  if (!isFinish && std::ranges::none_of(walls, [](const ShapeLease& wall) { return !!wall; })) Remove();
}

void Firecracker::OnRemoved() {
  // Covers a removal before the blast, when it may still be registered or hold `collecting`.
  CollectItemManager::GetFirecracker().UnRegister(this);
  collecting.Release();
}

}  // namespace tovik
