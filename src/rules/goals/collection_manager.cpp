/*
 * Decides where each removed item counts and keeps the number that every goal still needs.
 * `Collect` may send an item to the mascot's meter, and also to its goal or, if it has none, to a
 * collector. Flights come from pools by kind and wait in `_collects` until `OnLateUpdate` starts
 * each queue as one batch. A started flight raises its type's number in `_collectAnimationFlags`,
 * and its landing lowers that and the goal's count in `OnGoalHit`. `StopFlights` shuts all this
 * down until the next `Init`.
 */
#include "rules/goals/collection_manager.h"

#include "board/collectors/firecracker.h"
#include "board/core/per_level.h"
#include "board/core/shape.h"
#include "engine/core/log.h"
#include "framework/constants/notices/board.h"
#include "framework/constants/notices/skill.h"
#include "rules/board/fall_manager.h"
#include "rules/board/level_play.h"
#include "rules/collectors/collect_item_manager.h"
#include "rules/constants/item_tables.h"
#include "rules/goals/dropping_flights.h"
#include "rules/goals/figure_flights.h"
#include "rules/goals/goal_item.h"
#include "rules/goals/goal_row.h"
#include "rules/mascot/tovik_skill_collect.h"

namespace tovik {
namespace {

/// A carrot leaves its hat a moment after the hit.
constexpr float kCarrotDelay = 0.22f;
constexpr float kRowWidth = 280, kRowWidthForTwo = 200;

}  // namespace

TOVIK_COMPONENT(CollectionManager);

void CollectionManager::Init(const std::vector<LevelGoal>& levelGoals, Ref<GoalRow> row) {
  // This must come before the flags are reset, since it sets `stopped`, which would otherwise keep
  // the new level from collecting anything.
  StopFlights();
  _goalItems.clear();
  _collectAnimationFlags.clear();
  HasCollect = _collectComplete = stopped = false;
  CollectAnimation::isNewhand = false;

  goalRoot = row;
  _hasCreateBubbleItem = std::ranges::any_of(levelGoals, [](const LevelGoal& goal) {
    return std::ranges::find(Const::CreateBubbleItems, goal.itemType) != std::ranges::end(Const::CreateBubbleItems);
  });
  goalRoot->node->SetWidth(levelGoals.size() == 2 ? kRowWidthForTwo : kRowWidth);
  goalRoot->Show(levelGoals);
  // The score panel sizes the places.
  for (const Ref<GoalItem> item : goalRoot->Items()) {
    // The size before the push is the index of this item, so the row must give its items in the
    // order of `levelGoals`.
    _goalItems.push_back({.type = levelGoals[_goalItems.size()].itemType, .item = item});
    _collectAnimationFlags[_goalItems.back().type] = 0;
  }
}

// The pointer leads into `_goalItems` and is good only until that is cleared or filled again. Null
// means that the type is no goal of this level.
const CollectionManager::Goal* CollectionManager::Find(int goalType) const {
  const auto found =
      std::find_if(_goalItems.begin(), _goalItems.end(), [&](const Goal& goal) { return goal.type == goalType; });
  return found == _goalItems.end() ? nullptr : &*found;
}

template <class Visit>
void CollectionManager::ForEachBusy(Visit visit) const {
  // Flights that are still queued count as busy too, since `RestAnimation` takes them before their
  // batch starts.
  for (const auto& [key, pool] : _collectAnimationPool) {
    for (const std::unique_ptr<CollectAnimation>& flight : pool) {
      if (!flight->IsFree()) visit(*flight);
    }
  }
}

void CollectionManager::StopFlights() {
  for (auto& [key, pool] : _collectAnimationPool) {
    for (const std::unique_ptr<CollectAnimation>& flight : pool) flight->Abandon();
  }
  // The queues hold plain pointers to flights that have just become free; if they stayed, the next
  // late update would start them without a set-up.
  _collects = {};
  _dirty = false;
  for (auto& [type, count] : _collectAnimationFlags) count = 0;
  stopped = true;
}

void CollectionManager::OnDestroy() {
  StopFlights();
  // The flights may go only now: `StopFlights` has cut the link from each picture's timer, which
  // could otherwise still call a flight that no longer exists.
  _collectAnimationPool.clear();
  for (int batch = 0; batch < kMascotBatch; ++batch) _collects[batch].clear();
  _goalItems.clear();
  if (instance == this) instance = nullptr;
}

CollectAnimation* CollectionManager::GetFreeCollectAnimation(std::string_view poolKey) {
  const auto pool = _collectAnimationPool.find(poolKey);
  if (pool == _collectAnimationPool.end()) return nullptr;
  const auto free = std::ranges::find_if(pool->second, &CollectAnimation::IsFree);
  return free == pool->second.end() ? nullptr : free->get();
}

template <class Kind>
Kind& CollectionManager::TakeFlight(std::string_view poolKey, Shape& shape) {
  // The cast relies on each pool key being used with a single `Kind`.
  auto* flight = static_cast<Kind*>(GetFreeCollectAnimation(poolKey));
  if (!flight) {
    auto made = std::make_unique<Kind>();
    // The queues keep this address. It stays valid when the pool grows, because the vector moves
    // the owning pointers and not the flights.
    flight = made.get();
    _collectAnimationPool.try_emplace(std::string(poolKey)).first->second.push_back(std::move(made));
  }
  flight->RestAnimation(shape, *this);
  return *flight;
}

CollectAnimation& CollectionManager::GetCollectAnimation(Shape& shape) {
  const int goalType = shape.GetGoalType();
  const auto is = [goalType](std::string_view name) { return goalType == GoalTypeOf(name); };
  if (!CubeColorIndex(goalType)) {
    if (is("Duck") || is("GiantDuck") || is("GummyBear") || is("GiantGummyBear"))
      return TakeFlight<DuckCollectStrategy>("DuckCollectStrategy", shape);
    if (is("Carrot")) return TakeFlight<CarrotCollectStrategy>("CarrotCollectStrategy", shape);
    if (is("Penguin")) return TakeFlight<PenguinCollectStrategy>("PenguinCollectStrategy", shape);
    if (is("Bird")) return TakeFlight<BirdCollectStrategy>("BirdCollectStrategy", shape);
    if (is("Ufo")) return TakeFlight<UfoCollectStrategy>("UfoCollectStrategy", shape);
    if (is("Gift")) return TakeFlight<RingBoxCollectStrategy>("RingBoxCollectStrategy", shape);
  }
  // Cubes skip the name tests and come straight here, as does any type without a kind of its own.
  return TakeFlight<SolidColorCollectStrategy>("SolidColorCollectStrategy", shape);
}

void CollectionManager::Collect(Ref<Shape> shape, bool needAnim) {
  if (stopped) return;
  const int goalType = shape->GetGoalType();
  // This comes before the goal is looked up, so one cube can feed the meter and also count for a
  // goal or a collector.
  CheckAndPlayTovikSkillCollect(shape, goalType);
  Goal* goal = Find(goalType);
  if (!goal) return FeedCollector(shape, goalType);

  const bool isCarrot = goalType == GoalTypeOf("Carrot");
  // Once enough pieces are on their way, further ones are dropped here, except carrots, which
  // still fly.
  if (!PreCheckDecreaseGoal(goalType) && !isCarrot) return;
  if (!needAnim) return OnGoalHit(*goal);
  if (!isCarrot) return QueueGoalFlight(shape, goalType);
  // Until it leaves, the carrot keeps the move open as its flight will.
  After(kCarrotDelay, [this, maker = Held<Shape>(shape), goalType, run = LevelRunNumber(),
                       leaving = Share(FallManager::Hold(HoldKind::Flight, "leaving", shape->slot))] {
    if (run == LevelRunNumber()) QueueGoalFlight(maker, goalType);
  });
}

void CollectionManager::QueueGoalFlight(Ref<Shape> shape, int goalType) {
  if (stopped) return;
  _dirty = true;
  // The type must be a goal, as both calls from `Collect` make sure. Flights to one goal share a
  // queue, since a batch is measured against one target.
  _collects.at(Find(goalType)->item->goalIndex).push_back(&GetCollectAnimation(*shape));
}

void CollectionManager::FeedCollector(Ref<Shape> cube, int goalType) {
  const std::optional<int> color = CubeColorIndex(goalType);
  if (!color || !CollectItemManager::CanBeCollected(*color)) return;
  const Ref<CollectItem> collector = CollectItemManager::GetActiveItem(*color);
  if (!collector) return;
  _dirty = true;
  CollectorFeedStrategy& flight =
      collector.As<Firecracker>()
          ? static_cast<CollectorFeedStrategy&>(TakeFlight<WallCollectStrategy>("WallCollectStrategy", *cube))
          : TakeFlight<ChampagneCollectStrategy>("ChampagneCollectStrategy", *cube);
  // `RestAnimation` looks up only goal places, and this cube has no goal, so the collector has to
  // be given after the flight is taken.
  flight.SetCollector(collector, *color);
  _collects[kCollectorBatch].push_back(&flight);
  SendNotification(NOTICE_COLLECTITEM_ANI_START, *color);
}

int CollectionManager::FeedsOnTheWay(const CollectItem& collector) const {
  int feeds = 0;
  ForEachBusy([&](const CollectAnimation& flight) {
    const auto* feed = dynamic_cast<const CollectorFeedStrategy*>(&flight);
    // The test adds 1 for a feed to this very collector and 0 for any other flight.
    feeds += feed && feed->Collector().Get() == &collector;
  });
  return feeds;
}

int CollectionManager::FlightsToTheMeter() const {
  int flights = 0;
  ForEachBusy([&](const CollectAnimation& flight) { flights += flight.isTovikCollect; });
  return flights;
}

void CollectionManager::CheckAndPlayTovikSkillCollect(Ref<Shape> shape, int goalType) {
  const Ref<LevelPlay> play = LevelPlay::running;
  if (!TovikSkillCollect::MatchCollect(goalType) || (play && play->IsFinish())) return;
  _dirty = true;
  // The meter's goal is a cube colour, so its pieces fly as cubes do.
  CollectAnimation& flight = TakeFlight<SolidColorCollectStrategy>("SolidColorCollectStrategy", *shape);
  // `TakeFlight` resets the flight to an ordinary one, so this can only follow it.
  flight.SetTovikCollect();
  _collects[kMascotBatch].push_back(&flight);
  SendNotification(NOTICE_TOVIK_SKILL_COLLECT_START);
}

bool CollectionManager::PreCheckDecreaseGoal(int goalType) {
  const Goal* goal = Find(goalType);
  if (!goal) return false;
  // With 5 to go and 3 flying another piece is wanted; with 5 flying it is not. The number flying
  // rises only when a batch starts, so pieces collected earlier in the same frame are not in it
  // yet.
  if (goal->item->Count() > GetActiveCollectAnimationsCount(goalType)) return true;
  if (IsComplete()) PerLevel<JellyGrowth>().Active = false;
  return false;
}

void CollectionManager::OnLateUpdate() {
  // Waiting for the late update lets all pieces collected during the frame's updates join one
  // batch, which the wave needs to find its ends and lowest rows.
  if (!std::exchange(_dirty, false)) return;
  for (auto& queued : _collects) {
    if (queued.empty()) continue;
    // The queue is emptied before its flights start, so a piece that is collected during an
    // opening does not change the batch being walked.
    const std::vector<CollectAnimation*> batch = std::exchange(queued, {});
    for (CollectAnimation* flight : batch) flight->InsertDelays(batch);
  }
}

void CollectionManager::IncreaseActiveCollectAnimationtCount(int goalType) {
  // Without the test, the index would create an entry for a type that is no goal.
  if (Find(goalType)) ++_collectAnimationFlags[goalType];
}

void CollectionManager::OnGoalHit(int goalType) {
  if (Goal* goal = Find(goalType)) OnGoalHit(*goal);
}

// The flight's type must be a goal of this level, since the result of `Find` is used as it is.
void CollectionManager::MoveCompleted(const CollectAnimation& flight) { OnGoalHit(*Find(flight.itemType)); }

void CollectionManager::OnGoalHit(Goal& goal) {
  // A piece that counts at once takes the place of one in the air as well.
  int& flying = _collectAnimationFlags[goal.type];
  --flying;
  goal.item->PlayGoalCollectHit();
  if (goal.type == GoalTypeOf("Jelly")) ++eliminateJellyCount;
  if (goal.type == GoalTypeOf("Bubble")) ++eliminateBubbleCount;
  goal.item->AddToCount(-1);
  // Completion is looked at only when no counted flight of this type is left. With 2 to go and 2
  // flying, the first landing leaves 1 and 1, and the second reaches 0 and makes the check. A hit
  // without a flight can bring the number to -1, which is set back to 0.
  if (flying <= 0) {
    flying = 0;
    if (!_collectComplete && CheckGoalIsFull()) {
      // This is set before the notice goes out, so the notice is sent at most once between two
      // calls of `Init`.
      _collectComplete = true;
      SendNotification(NOTICE_GOAL_COMPLETE);
    }
  }
  HasCollect = true;
}

void CollectionManager::IncreaseGoal(int goalType) {
  if (const Goal* goal = Find(goalType)) return goal->item->AddToCount(1);
  DevLog::Write("goalItem is not in Dictionary!!");
}

int CollectionManager::GetGoalCount(int goalType) const {
  const Goal* goal = Find(goalType);
  return goal ? goal->item->Count() : 0;
}

int CollectionManager::GetActiveCollectAnimationsCount(int goalType) const {
  const auto found = _collectAnimationFlags.find(goalType);
  return found == _collectAnimationFlags.end() ? 0 : found->second;
}

Vec3 CollectionManager::GetTargetPosition(int goalType) const {
  const Goal* goal = Find(goalType);
  return goal ? goal->item->node->Position() : Vec3();
}

// Pieces in the air count as collected here: 4 to go with 4 flying is a success, while
// `CheckGoalIsFull` waits until they have landed.
bool CollectionManager::CheckSuccess() const {
  return std::ranges::all_of(_goalItems, [this](const Goal& goal) {
    return goal.item->Count() <= GetActiveCollectAnimationsCount(goal.type);
  });
}

// This includes flights that are still queued and carrots that have not left yet, but not flights
// to the meter, which hold the move under another kind.
bool CollectionManager::CheckAniIsFinish() const { return !FallManager::IsHeld(HoldKind::Flight); }

bool CollectionManager::CheckGoalIsFull() const {
  return std::ranges::all_of(_goalItems, [](const Goal& goal) { return goal.item->Count() <= 0; });
}

bool CollectionManager::CheckCreateBubbleItemFinish() const {
  // A maker that is no goal of this level has a count of 0 and so does not stand in the way.
  return !_hasCreateBubbleItem ||
         std::ranges::all_of(Const::CreateBubbleItems, [this](int maker) { return GetGoalCount(maker) <= 0; });
}

std::map<int, int> CollectionManager::GetRemainGoal() const {
  std::map<int, int> remaining;
  // Pieces in the air are still part of these numbers, as they are taken off only at the landing.
  for (const Goal& goal : _goalItems) remaining[goal.type] = goal.item->Count();
  return remaining;
}

int CollectionManager::GetRemainGoalCount() const {
  int sum = 0;
  for (const Goal& goal : _goalItems) sum += goal.item->Count();
  return sum;
}

}  // namespace tovik
