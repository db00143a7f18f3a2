#include "rules/goals/collect_animation.h"

#include "engine/render/sorting_group.h"
#include "framework/constants/notices/board.h"
#include "framework/constants/notices/guide.h"
#include "framework/framework.h"
#include "rules/board/level_manager.h"
#include "rules/constants/item_tables.h"
#include "rules/goals/collection_manager.h"
#include "rules/goals/dropping_flights.h"
#include "rules/goals/figure_flights.h"

namespace tovik {
namespace {

template <class Kind>
Ref<CollectAnimation> Make(Shape& shape) {
  return CollectAnimation::Create<Kind>(shape);
}

constexpr std::pair<std::string_view, Ref<CollectAnimation> (*)(Shape&)> kKinds[] = {
    {"Duck", Make<DuckCollectStrategy>},       {"GiantDuck", Make<DuckCollectStrategy>},
    {"GummyBear", Make<DuckCollectStrategy>},  {"GiantGummyBear", Make<DuckCollectStrategy>},
    {"Carrot", Make<CarrotCollectStrategy>},   {"Bird", Make<BirdCollectStrategy>},
    {"Penguin", Make<PenguinCollectStrategy>}, {"Ufo", Make<UfoCollectStrategy>},
    {"Gift", Make<RingBoxCollectStrategy>}};

/// Just in front of the row beneath the cube's group, so that it drops over the board but behind what falls in.
int CubeOrder(Ref<Slot> cell) {
  int lowest = cell->Y;
  for (const Ref<Slot> other : LevelManager::GetGroupBySlot(cell)) {
    if (other->X == cell->X) lowest = std::min(lowest, other->Y);
  }
  return 10 * lowest + 1 + cell->Y;
}

}  // namespace

std::optional<int> CubeColorIndex(int goalType) {
  static const int yellow = GoalTypeOf("SolidColor1");
  const int index = goalType - yellow;
  return index >= 0 && index < std::ssize(Const::ColorsName) ? std::optional(index) : std::nullopt;
}

Ref<CollectAnimation> GetCollectAnimation(Shape& shape) {
  const int goalType = shape.GetGoalType();
  if (!CubeColorIndex(goalType)) {
    for (const auto& [name, make] : kKinds) {
      if (GoalTypeOf(name) == goalType) return make(shape);
    }
  }
  return Make<SolidColorCollectStrategy>(shape);
}

Ref<Node> CollectAnimation::MakePicture(Shape& shape) {
  Ref<Node> picture = shape.GetGoalNode();
  if (!picture) {
    picture = Node::Create("goalNode");
    picture->SetPosition(shape.node->Position());
  }
  picture->SetActive(true);
  return picture;
}

void CollectAnimation::RestAnimation(const Shape& shape) {
  itemType = shape.GetGoalType();
  targetPos = CollectionManager::Instance()->GetTargetPosition(itemType).Xy();
  node->SetLayerDeep(RenderLayer::Max);
  const Ref<Slot> cell = shape.slot;
  cellX = cell->Position().x;
  column = cell->X;
  row = cell->Y;
  if (CubeColorIndex(itemType)) SetCubeLayer(node, shape);
}

void CollectAnimation::SetCubeLayer(Ref<Node> picture, const Shape& shape) {
  picture->SetLayerDeep(RenderLayer::Default);
  picture->GetOrAdd<SortingGroup>()->SetSortingOrder(CubeOrder(shape.slot));
}

void CollectAnimation::DrawAt(RenderLayer layer, int order) {
  node->SetLayerDeep(layer);
  node->GetOrAdd<SortingGroup>()->SetSortingOrder(order);
}

void CollectAnimation::InsertDelays(std::span<const Ref<CollectAnimation>> batch) {
  const CollectAnimation *left = &*batch.front(), *right = left;
  std::map<int, int> lowestRow;
  for (const Ref<CollectAnimation> flight : batch) {
    if (flight->column < left->column) left = &*flight;
    if (flight->column > right->column) right = &*flight;
    int& lowest = lowestRow.try_emplace(flight->column, flight->row).first->second;
    lowest = std::min(lowest, flight->row);
  }
  for (const Ref<CollectAnimation> flight : batch) {
    const bool startFromLeft = flight->targetPos.x - left->cellX <= right->cellX - flight->targetPos.x;
    flight->xDistance = startFromLeft ? flight->column - left->column : right->column - flight->column;
    flight->yDistance = flight->row - lowestRow[flight->column];
    if (!Guarded("collectAnimation", [&] { flight->StartAnimation(); })) flight->Land();
  }
}

CollectAnimation::Curve CollectAnimation::CurveVia(Vec2 from, Vec2 control, float timeMul, AutoEaseType ease) const {
  return {control, timeMul * (Distance(from, control) + Distance(targetPos, control)), ease};
}

float CollectAnimation::Bend(float divisor, float least) const {
  const float bend = (Here().x - targetPos.x) / divisor;
  return bend < 0 ? std::min(bend, -least) : std::max(bend, least);
}

void CollectAnimation::StartMoveToTarget(const Curve& curve) { move = curve; }

void CollectAnimation::OnUpdate() {
  if (!move) return;
  if (elapsed >= move->seconds) return Land();
  elapsed = std::min(elapsed + Clock::Delta(), move->seconds);
  const float t = AutoEase::FromType(move->ease)(elapsed / move->seconds), u = 1 - t;
  node->SetPosition(CurveStart() * (u * u) + move->control * (2 * t * u) + targetPos * (t * t));
}

void CollectAnimation::Land() {
  if (std::exchange(landed, true)) return;
  Guarded("landing", [this] { MoveCompleted(); });
  node->Destroy();
}

void CollectAnimation::MoveCompleted() {
  NewHandGuide();
  CollectionManager::Instance()->MoveCompleted(itemType);
  SendNotification(NOTICE_COLLECTION_ANI_FINISH);
}

void CollectAnimation::NewHandGuide() {
  if (std::exchange(isNewhand, false)) SendNotification(NOTICE_OPEN_SECOND_GUIDE_WINDOW, "isShowGoal");
}

}  // namespace tovik
