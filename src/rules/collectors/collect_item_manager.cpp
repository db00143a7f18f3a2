/*
 * Keeps the collectors still open to cubes in two sets, blasters and firecrackers, each a map from
 * colour to a list in rising order. A collector enters through Register and leaves through
 * UnRegister, or when GetActiveItem passes over a full one. Lookups by colour try the blasters
 * first and turn to the firecrackers only when those have none. Init ties two notices to the
 * collectors, one for a cube setting off and one for its arrival, while the collecting holds live
 * in FallManager.
 */
#include "rules/collectors/collect_item_manager.h"

#include "board/core/per_level.h"
#include "board/core/slot.h"
#include "framework/constants/notices/board.h"
#include "framework/framework.h"
#include "rules/board/fall_manager.h"

namespace tovik {
namespace {

struct Registry {
  int collecterIdCounter = 0;
  CollectorItems blasters, firecrackers;
};

}  // namespace

TOVIK_COMPONENT(CollectItemManager);

int CollectorItems::Register(Ref<CollectItem> item) {
  auto& list = items[item->MatchType];
  // The search stops at the first greater order, so equals stay in order of registration: with 1
  // and 3 filed, a 2 lands between them and a second 2 goes after the first.
  list.insert(
      std::find_if(list.begin(), list.end(), [&](Ref<CollectItem> other) { return other->Order > item->Order; }), item);
  // Without a manager the id is 0 and no number is used up.
  const Ref<CollectItemManager> manager = CollectItemManager::Instance();
  return manager ? manager->CollectorIdCounter() : 0;
}

void CollectorItems::UnRegister(Ref<CollectItem> item) {
  const auto list = items.find(item->MatchType);
  if (list == items.end()) return;
  std::erase(list->second, item);
  // Dropping the colour with its last collector keeps CanBeCollected a plain key test and lets
  // Front call front() unchecked.
  if (list->second.empty()) items.erase(list);
}

Ref<CollectItem> CollectorItems::GetActiveItem(int color) {
  if (!CanBeCollected(color)) return {};
  auto& list = items.at(color);
  // A full one gives way to the next; the one given is not asked again.
  if (list.size() > 1 && !(list.front() && list.front()->IsAvailable())) list.erase(list.begin());
  return list.front();
}

Ref<CollectItem> CollectorItems::Front(int color) const {
  const auto found = items.find(color);
  return found == items.end() ? nullptr : found->second.front();
}

CollectorItems& CollectItemManager::GetChampgnes() { return PerLevel<Registry>().blasters; }

CollectorItems& CollectItemManager::GetFirecracker() { return PerLevel<Registry>().firecrackers; }

Ref<CollectItem> CollectItemManager::GetActiveItem(int color) {
  const Ref<CollectItem> blaster = GetChampgnes().GetActiveItem(color);
  return blaster ? blaster : GetFirecracker().GetActiveItem(color);
}

bool CollectItemManager::CanBeCollected(int color) {
  return GetChampgnes().CanBeCollected(color) || GetFirecracker().CanBeCollected(color);
}

MoveHold CollectItemManager::AddCollecting(Ref<Slot> cell) {
  return FallManager::Hold(HoldKind::Collect, "collector", cell);
}

bool CollectItemManager::IsCollecting() { return FallManager::IsHeld(HoldKind::Collect); }

int CollectItemManager::CollectorIdCounter() { return PerLevel<Registry>().collecterIdCounter++; }

void CollectItemManager::Reset() {
  PerLevel<Registry>().collecterIdCounter = 0;
  GetChampgnes().Reset();
}

void CollectItemManager::Init() {
  // Every start of a game, a replay too, sets them up afresh.
  RemoveListener(NOTICE_COLLECTITEM_ANI_START, this);
  RemoveListener(NOTICE_COLLECTITEM_ANI_FINISH, this);
  // The cube that sets off already counts as on its way, so the collector that it was given to is still the first.
  RegisterListener(NOTICE_COLLECTITEM_ANI_START, this, [](int color) {
    const Ref<CollectItem> blaster = GetChampgnes().Front(color);
    if (const Ref<CollectItem> collector = blaster ? blaster : GetFirecracker().Front(color))
      collector->OnCollectItemStart();
  });
  // This notice carries the collector itself, so it reaches the right one even if the front of its
  // list has changed since the cube set off.
  RegisterListener(NOTICE_COLLECTITEM_ANI_FINISH, this, [](Ref<CollectItem> collector) {
    if (collector) collector->OnCollectItemFinish();
  });
}

}  // namespace tovik
