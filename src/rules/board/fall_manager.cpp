#include "rules/board/fall_manager.h"

#include "framework/constants/notices/board.h"
#include "framework/constants/notices/guide.h"
#include "rules/board/level_manager.h"
#include "rules/difficulty/fall_diff_booster_score_manager.h"
#include "rules/level/level.h"
#include "rules/mascot/tovik_skill_collect.h"
#include "rules/resources/shape_factory.h"

namespace tovik {
namespace {

struct State {
  /// The cells that are not holes, and the highest of them in each column.
  Slots validCells, fillingCells;
  float fallPointY = 0;
  bool canFall = false, canSwallow = true;

  std::vector<Ref<Shape>> fallingShapes;
  Slots usingItems;
  std::array<std::vector<AnyRef>, 3> touchedItems;
  int timedHolds = 0, lossDelays = 0;

  /// Something has fallen, or the items have been woken, since the board last came to rest.
  bool owesFallFinish = false;
  /// The last touched thing has gone, and the items that act once in a move have not been told.
  bool waitTouchedItemFall = false;
  bool guideWaits = false;

  std::vector<AnyRef>& TouchedList(Touched type) { return touchedItems[static_cast<int>(type)]; }
} state;

template <class T>
void AddOnce(std::vector<T>& list, const T& value) {
  if (std::ranges::find(list, value) == list.end()) list.push_back(value);
}

/// A shuffle releases input itself; a tap before that would strand a gliding cube.
void ReleaseInput() {
  if (!LevelManager::IsInShuffle()) SendNotification(NOTICE_CHANGE_SWALLOW, false);
}

/// The refill's lean towards the colours around a cell: the one below weighs five times either side.
constexpr float kDownWeight = 5, kSideWeight = 1;
/// The chance that a new cube repeats a neighbour's colour without the dream difficulty's own.
constexpr float kDefaultRepeat = 0.25f;

/// 0 unless the cell holds a cube.
int ColorIn(Ref<Slot> cell) { return cell && cell->IsBall() ? Util::ColorNumberByBit(cell->ShapeBit()) : 0; }

/// The bit of a cube that repeats each neighbour's colour with the probability `repeat`; 0 when there is no choice.
int BiasedCube(const Slot& cell, float repeat) {
  std::vector<int> colors = LevelManager::CurrentLevel().GetFallCube();
  std::erase_if(colors, [](int id) { return !Util::BitIsCube(id * Const::SHAPE); });
  const float count = static_cast<float>(colors.size());
  if (count < 2) return 0;

  Ref<Slot> below = cell.below;
  while (below && below->IsEmpty()) below = below->below;
  const std::pair<int, float> neighbors[] = {{ColorIn(below), kDownWeight},
                                             {ColorIn(LevelManager::GetSlot(cell.X - 1, cell.Y)), kSideWeight},
                                             {ColorIn(LevelManager::GetSlot(cell.X + 1, cell.Y)), kSideWeight}};
  std::vector<float> sums;
  float total = 0;
  for (const int color : colors) {
    for (const auto& [theirs, weight] : neighbors) {
      total += weight * (theirs == 0 ? 1 / count : theirs == color ? repeat : (1 - repeat) / (count - 1));
    }
    sums.push_back(total);
  }
  const float draw = Random().Float(0, total);
  const auto winner = std::ranges::find_if(sums, [&](float sum) { return sum > draw; });
  return winner == sums.end() ? 0 : colors[winner - sums.begin()] * Const::SHAPE;
}

/// Lower cells come first, so a whole stack moves down one cell in one frame.
void ApplyGravity() {
  for (const Ref<Slot>& cell : state.validCells) {
    if (cell->IsEmpty() || cell->IsDock()) continue;
    const Ref<Slot> target = cell->firstBottomExist;
    if (!FallManager::IsExistingCell(target) || !target->IsEmpty() || !target->CanFallIn()) continue;
    FallManager::AddOneFall(cell->shape);
    FallManager::FallItemInCell(cell, target);
  }
}

/// The new items of a column enter as a stack, one unit apart.
float EntryHeight(const Slot& cell) {
  const Ref<Shape> lower = cell.firstBottomExist ? cell.firstBottomExist->shape : nullptr;
  if (!lower || !lower->filledNewly) return state.fallPointY;
  return std::max(state.fallPointY, lower->node->LocalPosition().y + 1);
}

void RefillColumns() {
  for (const Ref<Slot>& cell : state.fillingCells) {
    if (!cell->IsEmpty() || cell->IsDock() || !cell->CanFallIn()) continue;
    const Ref<Shape> shape = FallManager::CreateCube(-1, cell, cell->X);
    if (!shape) continue;
    FallManager::AddOneFall(shape);
    shape->filledNewly = true;
    cell->SetShape(shape);
    shape->node->SetLocalPosition({cell->node->LocalPosition().x, EntryHeight(*cell)});
    shape->AddFallTarget(cell->node->LocalPosition());
    shape->StartInit();
  }
}

void FinishFall() {
  state.owesFallFinish = false;
  FallManager::NewHandGuide();
  // The end of the last touched item brings this moment about again.
  if (FallManager::HasTouchedItems()) return;
  SendNotification(NOTICE_FALL_FINISH_BEFORE);
  SendNotification(NOTICE_FALL_FINISH);
}

}  // namespace

TOVIK_COMPONENT(FallManager);

void FallManager::Init(float fallStartY) {
  state = {.fallPointY = fallStartY, .canFall = true};
  for (const Ref<Slot> cell : LevelManager::slots) {
    if (cell->IsWall()) continue;
    state.validCells.push_back(cell);
    if (cell->isFilling) state.fillingCells.push_back(cell);
  }
}

void FallManager::Clear() { state = {}; }

void FallManager::OnLateUpdate() {
  if (state.canFall && !IsUsingItem()) {
    ApplyGravity();
    RefillColumns();
  }
  if (std::exchange(state.waitTouchedItemFall, false)) {
    // A prop is no move.
    if (!LevelManager::CurrentLevel().GetPropState()) {
      AwakeAwareItems();
    } else if (state.canSwallow) {
      ReleaseInput();
    }
  }
  if (state.owesFallFinish && !IsBusy()) FinishFall();
}

void FallManager::AwakeAwareItems() {
  state.waitTouchedItemFall = false;
  state.owesFallFinish = true;
  SendNotification(NOTICE_AWARE_SWITCH_STATE);
}

void FallManager::NewHandGuide() {
  if (std::exchange(state.guideWaits, false)) SendNotification(NOTICE_OPEN_SECOND_GUIDE_WINDOW, "isShowItem");
}

bool FallManager::IsExistingCell(Ref<Slot> cell) { return cell && (cell->IsEmpty() || cell->ShapeBit() >= 0); }

void FallManager::FallItemInCell(Ref<Slot> sourceCell, Ref<Slot> targetCell) {
  const Ref<Shape> shape = sourceCell->shape;
  const Vec3 from = shape->node->LocalPosition();
  if (sourceCell != targetCell) sourceCell->SetShape(nullptr);
  targetCell->SetShape(shape);
  shape->node->SetLocalPosition(from);
  shape->AddFallTarget(targetCell->node->LocalPosition());
  shape->isUsing = false;
}

Ref<Shape> FallManager::CreateCube(int bit, Ref<Slot> slot, int col) {
  if (!slot) return nullptr;
  if (bit == Const::SHAPE_EMPTY || bit == Const::SHAPE_NULL) bit = LevelManager::CurrentLevel().CreateCellBit(col);
  // Nothing to make, or a hole.
  if (bit <= 0) return nullptr;
  const Ref<FallDiffBoosterScoreManager> dream = FallDiffBoosterScoreManager::Instance();
  if (dream && dream->GetState() && Util::BitIsCube(Util::ShapeTypeByBit(bit))) {
    if (const Ref<Shape> biased = ResetShape(slot->index)) return biased;
  }
  return ShapeFactory::GetShape(bit);
}

Ref<Shape> FallManager::ResetShape(int slotIndex) {
  const Ref<FallDiffBoosterScoreManager> dream = FallDiffBoosterScoreManager::Instance();
  const int bit = BiasedCube(*LevelManager::slots.at(slotIndex), dream ? dream->GetCurrentFallDiff() : kDefaultRepeat);
  return bit != 0 ? ShapeFactory::GetShape(bit) : nullptr;
}

void FallManager::StopFall() { state.canFall = false; }

void FallManager::StartRunning() { state.canFall = true; }

void FallManager::StartFall() {
  StartRunning();
  if (state.canSwallow && !TovikSkillCollect::IsBombInAir()) ReleaseInput();
}

void FallManager::RequestFallFinish() { state.owesFallFinish = true; }

bool FallManager::CanFall() { return state.canFall; }

bool FallManager::IsBusy() { return !state.canFall || IsUsingItem() || !state.fallingShapes.empty(); }

bool FallManager::IsUsingItem() { return !state.usingItems.empty(); }

void FallManager::SetCanSwallow(bool value) {
  if (value && LevelManager::IsGameFinsh()) return;
  state.canSwallow = value;
  if (value) ReleaseInput();
}

bool FallManager::GetCanSwallow() { return state.canSwallow; }

void FallManager::CollectUseItem(Ref<Slot> cell) { AddOnce(state.usingItems, cell); }

void FallManager::RemoveUseItem(Ref<Slot> cell) { std::erase(state.usingItems, cell); }

void FallManager::CollectTouchedCube(AnyRef object, Touched type) { AddOnce(state.TouchedList(type), object); }

void FallManager::RemoveTouchedCube(AnyRef object, Touched type) {
  std::vector<AnyRef>& list = state.TouchedList(type);
  if (std::erase(list, object) > 0 && list.empty() && !HasTouchedItems()) state.waitTouchedItemFall = true;
}

void FallManager::HoldMove(float seconds) {
  ++state.timedHolds;
  LevelManager::After(seconds, [] {
    --state.timedHolds;
    if (!HasTouchedItems()) state.waitTouchedItemFall = true;
  });
}

bool FallManager::HasTouchedItems() { return state.timedHolds > 0 || !state.TouchedList(Touched::Item).empty(); }

void FallManager::DelayLoss(float seconds) {
  ++state.lossDelays;
  LevelManager::After(seconds, [] {
    if (--state.lossDelays == 0 && LevelManager::MovesLeft() == 0) RequestFallFinish();
  });
}

bool FallManager::IsLossDelayed() { return state.lossDelays > 0; }

void FallManager::AddOneFall(Ref<Shape> shape) {
  AddOnce(state.fallingShapes, shape);
  state.owesFallFinish = true;
}

void FallManager::RemoveOneFall(Ref<Shape> shape) {
  std::erase_if(state.fallingShapes, [&](const Ref<Shape>& entry) { return entry == shape || !entry; });
}

void FallManager::SetGuideWaitsForFall(bool waits) { state.guideWaits = waits; }

std::string FallManager::Unfinished() {
  const auto cellsThat = [](auto test) { return std::ranges::count_if(LevelManager::slots, test); };
  const std::pair<std::string_view, size_t> counters[] = {
      {"stopped", !state.canFall},
      {"falling", state.fallingShapes.size()},
      {"in-use", state.usingItems.size()},
      {"touched-cubes", state.TouchedList(Touched::Cube).size()},
      {"touched-items", state.TouchedList(Touched::Item).size() + state.timedHolds},
      {"touched-props", state.TouchedList(Touched::Prop).size()},
      {"notices", state.owesFallFinish + state.waitTouchedItemFall},
      {"reserved-cells", cellsThat([](Ref<Slot> cell) { return !cell->CanFallIn() || cell->lockUsing; })},
      {"claimed-items", cellsThat([](Ref<Slot> cell) { return cell->IsUsing(); })},
  };
  std::string text;
  for (const auto& [name, count] : counters) {
    if (count > 0) text += fmt::format("{}{}={}", text.empty() ? "" : " ", name, count);
  }
  return text;
}

}  // namespace tovik
