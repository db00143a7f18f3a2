#include "rules/goals/collection_manager.h"

#include "board/collectors/firecracker.h"
#include "board/core/per_level.h"
#include "board/core/shape.h"
#include "framework/constants/notices/board.h"
#include "framework/constants/notices/skill.h"
#include "rules/board/level_play.h"
#include "rules/collectors/collect_item_manager.h"
#include "rules/constants/item_tables.h"
#include "rules/goals/dropping_flights.h"
#include "rules/goals/goal_row.h"
#include "rules/mascot/tovik_skill_collect.h"

namespace tovik {
namespace {

/// A carrot leaves its hat, and a bird its house, a moment after the hit.
constexpr float kCarrotDelay = 0.22f, kBirdDelay = 0.15f;
constexpr float kRowWidth = 280, kRowWidthForTwo = 200;

}  // namespace

TOVIK_COMPONENT(CollectionManager);

void CollectionManager::Init(const std::vector<LevelGoal>& levelGoals, Ref<GoalRow> row) {
  StopFlights();
  goals.clear();
  HasCollect = collectComplete = stopped = false;
  CollectAnimation::isNewhand = false;

  row->node->SetWidth(levelGoals.size() == 2 ? kRowWidthForTwo : kRowWidth);
  row->Show(levelGoals);
  // The score panel sizes the places.
  for (const Ref<GoalItem> item : row->Items())
    goals.push_back({.type = levelGoals[goals.size()].itemType, .item = item});
}

const CollectionManager::Goal* CollectionManager::Find(int goalType) const {
  const auto found = std::find_if(goals.begin(), goals.end(), [&](const Goal& goal) { return goal.type == goalType; });
  return found == goals.end() ? nullptr : &*found;
}

void CollectionManager::StopFlights() {
  for (const Ref<CollectAnimation> flight : Scene::Root()->GetAllInChildren<CollectAnimation>())
    flight->node->Destroy();
  collects = {};
  for (Goal& goal : goals) goal.inFlight = goal.waiting = 0;
  stopped = true;
}

void CollectionManager::Collect(Ref<Shape> shape, bool needAnim) {
  if (stopped) return;
  const int goalType = shape->GetGoalType();
  CheckAndPlayTovikSkillCollect(shape, goalType);
  Goal* goal = Find(goalType);
  if (!goal) return FeedCollector(shape, goalType);

  const bool isCarrot = goalType == GoalTypeOf("Carrot");
  if (!PreCheckDecreaseGoal(goalType) && !isCarrot) return;
  if (!needAnim) return OnGoalHit(*goal);
  ++goal->waiting;
  if (!isCarrot && goalType != GoalTypeOf("Bird")) return QueueGoalFlight(shape, goalType);
  After(isCarrot ? kCarrotDelay : kBirdDelay, [this, maker = Held<Shape>(shape), goalType, run = LevelRunNumber()] {
    if (run == LevelRunNumber()) QueueGoalFlight(maker, goalType);
  });
}

void CollectionManager::QueueGoalFlight(Ref<Shape> shape, int goalType) {
  if (stopped) return;
  collects.at(Find(goalType) - goals.data()).push_back(GetCollectAnimation(*shape));
}

void CollectionManager::FeedCollector(Ref<Shape> cube, int goalType) {
  const std::optional<int> color = CubeColorIndex(goalType);
  const Ref<CollectItem> collector = color ? CollectItemManager::GetActiveItem(*color) : nullptr;
  if (!collector) return;
  const Ref<CollectorFeedStrategy> flight =
      collector.As<Firecracker>() ? Ref<CollectorFeedStrategy>(CollectAnimation::Create<WallCollectStrategy>(*cube))
                                  : CollectAnimation::Create<ChampagneCollectStrategy>(*cube);
  flight->SetCollector(collector);
  collects[kCollectorBatch].push_back(flight);
  SendNotification(NOTICE_COLLECTITEM_ANI_START, *color);
}

void CollectionManager::CheckAndPlayTovikSkillCollect(Ref<Shape> shape, int goalType) {
  const Ref<LevelPlay> play = LevelPlay::running;
  if (!TovikSkillCollect::MatchCollect(goalType) || (play && play->isFinish)) return;
  collects[kMascotBatch].push_back(CollectAnimation::Create<MascotCollectStrategy>(*shape));
  SendNotification(NOTICE_TOVIK_SKILL_COLLECT_START);
}

bool CollectionManager::PreCheckDecreaseGoal(int goalType) {
  const Goal* goal = Find(goalType);
  if (!goal) return false;
  if (goal->item->Count() > goal->inFlight) return true;
  if (IsComplete()) PerLevel<JellyGrowth>().Active = false;
  return false;
}

void CollectionManager::OnLateUpdate() {
  for (auto& queued : collects) {
    if (queued.empty()) continue;
    const std::vector<Ref<CollectAnimation>> batch = std::exchange(queued, {});
    for (const Ref<CollectAnimation> flight : batch) {
      if (!flight->IsForGoal()) continue;
      --Find(flight->ItemType())->waiting;
      IncreaseActiveCollectAnimationtCount(flight->ItemType());
    }
    CollectAnimation::InsertDelays(batch);
  }
}

void CollectionManager::IncreaseActiveCollectAnimationtCount(int goalType) {
  if (Goal* goal = Find(goalType)) ++goal->inFlight;
}

void CollectionManager::OnGoalHit(int goalType) {
  if (Goal* goal = Find(goalType)) OnGoalHit(*goal);
}

void CollectionManager::MoveCompleted(int goalType) {
  Goal& goal = *Find(goalType);
  --goal.inFlight;
  OnGoalHit(goal);
}

void CollectionManager::OnGoalHit(Goal& goal) {
  goal.item->PlayGoalCollectHit();
  if (goal.type == GoalTypeOf("Jelly")) ++eliminateJellyCount;
  if (goal.type == GoalTypeOf("Bubble")) ++eliminateBubbleCount;
  goal.item->AddToCount(-1);
  if (goal.inFlight == 0 && !collectComplete && CheckGoalIsFull()) {
    collectComplete = true;
    SendNotification(NOTICE_GOAL_COMPLETE);
  }
  HasCollect = true;
}

void CollectionManager::IncreaseGoal(int goalType) {
  if (const Goal* goal = Find(goalType)) goal->item->AddToCount(1);
}

int CollectionManager::GetGoalCount(int goalType) const {
  const Goal* goal = Find(goalType);
  return goal ? goal->item->Count() : 0;
}

int CollectionManager::GetActiveCollectAnimationsCount(int goalType) const {
  const Goal* goal = Find(goalType);
  return goal ? goal->inFlight : 0;
}

Vec3 CollectionManager::GetTargetPosition(int goalType) const {
  const Goal* goal = Find(goalType);
  return goal ? goal->item->node->Position() : Vec3();
}

bool CollectionManager::CheckSuccess() const {
  return std::ranges::all_of(goals, [](const Goal& goal) { return goal.item->Count() <= goal.inFlight; });
}

bool CollectionManager::CheckAniIsFinish() const {
  return std::ranges::all_of(goals, [](const Goal& goal) { return goal.inFlight + goal.waiting == 0; });
}

bool CollectionManager::CheckGoalIsFull() const {
  return std::ranges::all_of(goals, [](const Goal& goal) { return goal.item->Count() <= 0; });
}

bool CollectionManager::CheckCreateBubbleItemFinish() const {
  return std::ranges::all_of(Const::CreateBubbleItems, [this](int maker) { return GetGoalCount(maker) <= 0; });
}

std::map<int, int> CollectionManager::GetRemainGoal() const {
  std::map<int, int> remaining;
  for (const Goal& goal : goals) remaining[goal.type] = goal.item->Count();
  return remaining;
}

int CollectionManager::GetRemainGoalCount() const {
  int sum = 0;
  for (const Goal& goal : goals) sum += goal.item->Count();
  return sum;
}

}  // namespace tovik
