#include "rules/board/fall_manager.h"

#include "board/core/per_level.h"
#include "engine/core/log.h"
#include "framework/constants/notices/board.h"
#include "framework/constants/notices/guide.h"
#include "rules/board/level_manager.h"
#include "rules/board/level_play.h"
#include "rules/difficulty/fall_diff_booster_score_manager.h"
#include "rules/level/level.h"
#include "rules/mascot/tovik_skill_collect.h"
#include "rules/resources/shape_factory.h"

namespace tovik {
namespace {

struct HoldEntry {
  uint64_t id;
  HoldKind kind;
  std::string_view reason;
  Ref<Slot> cell;
  /// The next rest of the board lets go of it.
  bool untilRest = false;
};

struct State {
  /// The cells that are not holes, and the highest of them in each column.
  Slots _validCells, _fillingCells;
  /// Where new items enter, and a unit lower: an item entering above one that stands higher enters a unit above it.
  float _fallPointY = 0, _fallPointY2 = 0;
  /// The colours of cubes that the refill deals, once asked for.
  std::optional<std::vector<int>> _fallCubes;
  /// The level is over, and nothing falls until falls are started again.
  bool stoppedForGood = false;

  std::vector<Ref<Shape>> fallingShapes;
  /// The live holds, in the order taken.
  std::vector<HoldEntry> holds;
  /// The live holds of each kind, by `HoldKind`.
  std::array<int, 1 << 8 * sizeof(HoldKind)> held{};
  /// The live holds of the kinds that count as touched.
  int touched = 0;

  /// As input was last set; its notice tells each change.
  bool inputBlocked = false;
  /// Something has fallen, or the items have been woken, since the board last came to rest.
  bool owesFallFinish = false;
  /// The last touched thing has gone, and the items that act once in a move have not been told.
  bool waitTouchedItemFall = false;
  bool guideWaits = false;

  int Held(HoldKind kind) const { return held[static_cast<int>(kind)]; }
};
/// Never destroyed, so that a hold that outlives everything else may still let go of nothing.
State& state = *new State;
/// Never reused, so that a hold from an earlier level lets go of nothing in this one.
uint64_t lastHoldId = 0;
Ref<FallManager> instance;

template <class T>
void AddOnce(std::vector<T>& list, const T& value) {
  if (std::ranges::find(list, value) == list.end()) list.push_back(value);
}

/// Counts a hold that has been added to, or taken out of, the list.
void Count(const HoldEntry& hold, int change) {
  state.held[static_cast<int>(hold.kind)] += change;
  if (RuleOf(hold.kind).touched) state.touched += change;
}

/// Lets go of one hold that is no longer in the list.
void LetGo(const HoldEntry& hold) {
  Count(hold, -1);
  if (RuleOf(hold.kind).touched && state.touched == 0) state.waitTouchedItemFall = true;
  if (hold.kind == HoldKind::Loss && state.Held(HoldKind::Loss) == 0 && LevelManager::MovesLeft() == 0)
    state.owesFallFinish = true;
}

/// The phase of the turn allows input; without a level there is none to allow.
bool PhaseFreesInput() { return !LevelPlay::running || LevelPlay::running->MayFreeInput(); }

/// Whatever the holds say, the phase of the turn blocks input while the level ends and is over, and leaves it to the
/// windows once the win is recorded.
std::optional<bool> PhaseBlocksInput() {
  if (!LevelPlay::running) return std::nullopt;
  switch (LevelPlay::running->Phase()) {
    case TurnPhase::Ending:
    case TurnPhase::Won:
    case TurnPhase::Bonus:
    case TurnPhase::Lost:
      return true;
    case TurnPhase::Skipped:
    case TurnPhase::Recorded:
      return false;
    case TurnPhase::Starting:
    case TurnPhase::Playing:
    case TurnPhase::Resolving:
      break;
  }
  return std::nullopt;
}

/// The hold that `SetCanSwallow(false)` takes. Outside `State`, so that a new level's state need not let go of it.
MoveHold& SwitchedOff() {
  static MoveHold& hold = *new MoveHold;
  return hold;
}

/// The hold of the move that a tap or a step of the level has set going, until the move's next release point.
MoveHold& MoveBlock() {
  static MoveHold& hold = *new MoveHold;
  return hold;
}

/// The refill's lean towards the colours around a cell: the one below weighs five times either side.
constexpr float downWeight = 5, leftWeight = 1, rightWeight = 1;
/// The chance that a new cube repeats a neighbour's colour without the dream difficulty's own.
constexpr float kDefaultRepeat = 0.25f;

/// 0 unless the cell holds a cube.
int ColorIn(Ref<Slot> cell) { return cell && cell->IsBall() ? Util::ColorNumberByBit(cell->ShapeBit()) : 0; }

/// The bit of a cube that repeats each neighbour's colour with the probability `currentDiff`; 0 when there is no
/// choice.
int BiasedCube(const Slot& cell, float currentDiff) {
  if (!state._fallCubes) {
    state._fallCubes = LevelManager::CurrentLevel().GetFallCube();
    std::erase_if(*state._fallCubes, [](int id) { return !Util::BitIsCube(id * Const::SHAPE); });
  }
  const std::vector<int>& colors = *state._fallCubes;
  const float count = static_cast<float>(colors.size());
  if (count < 2) return 0;

  Ref<Slot> below = cell.below;
  while (below && below->IsEmpty()) below = below->below;
  const std::pair<int, float> neighbors[] = {{ColorIn(below), downWeight},
                                             {ColorIn(LevelManager::GetSlot(cell.X - 1, cell.Y)), leftWeight},
                                             {ColorIn(LevelManager::GetSlot(cell.X + 1, cell.Y)), rightWeight}};
  std::vector<float> sums;
  float total = 0;
  for (const int color : colors) {
    for (const auto& [theirs, weight] : neighbors) {
      total += weight * (theirs == 0 ? 1 / count : theirs == color ? currentDiff : (1 - currentDiff) / (count - 1));
    }
    sums.push_back(total);
  }
  const float draw = Random().Float(0, total);
  const auto winner = std::ranges::find_if(sums, [&](float sum) { return sum > draw; });
  return winner == sums.end() ? 0 : colors[winner - sums.begin()] * Const::SHAPE;
}

/// Cells are a unit apart.
constexpr float kHalfCell = 0.5f;

/// Lower cells come first, so a whole stack moves down one cell in one frame.
void ApplyGravity() {
  for (const Ref<Slot>& cell : state._validCells) {
    if (cell->IsEmpty()) continue;
    // The cell below first: on a board at rest it is full, and whether this item is docked need not be asked.
    const Ref<Slot> target = cell->firstBottomExist;
    if (!FallManager::IsExistingCell(target) || !target->IsEmpty() || !target->CanFallIn() || cell->IsDock()) continue;
    FallManager::AddOneFall(cell->shape);
    FallManager::FallItemInCell(cell, target);
  }
}

/// The new items of a column enter as a stack, one unit apart.
float EntryHeight(const Slot& cell) {
  const Ref<Shape> lower = cell.firstBottomExist ? cell.firstBottomExist->shape : nullptr;
  const bool stacks = lower && lower->filledNewly && lower->node->LocalPosition().y > state._fallPointY2;
  return stacks ? lower->node->LocalPosition().y + 1 : state._fallPointY;
}

void RefillColumns() {
  for (const Ref<Slot>& cell : state._fillingCells) {
    if (!cell->IsEmpty() || cell->IsDock() || !cell->CanFallIn()) continue;
    const Ref<Shape> shape = FallManager::CreateCube(-1, cell, cell->X);
    if (!shape) continue;
    FallManager::AddOneFall(shape);
    shape->filledNewly = true;
    cell->SetShape(shape);
    shape->node->SetLocalPosition({cell->node->LocalPosition().x, EntryHeight(*cell)});
    shape->AddFallTarget(cell->node->LocalPosition());
    shape->EnterBelow(cell->node->LocalPosition().y + kHalfCell);
    shape->StartInit();
  }
}

}  // namespace

TOVIK_COMPONENT(FallManager);

void FallManager::Init(float fallStartY) {
  state = {._fallPointY = fallStartY,
           ._fallPointY2 = fallStartY - 1,
           .holds = std::move(state.holds),
           .held = state.held,
           .touched = state.touched};
  for (const Ref<Slot> cell : LevelManager::slots) {
    if (cell->IsWall()) continue;
    state._validCells.push_back(cell);
    if (cell->isFilling) state._fillingCells.push_back(cell);
  }
}

void FallManager::Clear() {
  for (const HoldEntry& hold : state.holds) {
    if (hold.kind == HoldKind::Cell && hold.cell) --hold.cell->_canItemsFallInside;
  }
  state = {};
}

void FallManager::OnCreate() { instance = this; }

Timer FallManager::ForBoard(float seconds, Action action) {
  if (!instance || LevelManager::slots.empty()) return {};
  return instance->After(seconds, [board = LevelRunNumber(), action = std::move(action)] {
    if (board == LevelRunNumber()) action();
  });
}

void FallManager::OnDestroy() {
  if (instance == this) instance = nullptr;
}

MoveHold FallManager::Hold(HoldKind kind, std::string_view reason, Ref<Slot> cell) {
  Count(state.holds.emplace_back(HoldEntry{.id = ++lastHoldId, .kind = kind, .reason = reason, .cell = cell}), 1);
  if (kind == HoldKind::Cell && cell) ++cell->_canItemsFallInside;
  return MoveHold(lastHoldId);
}

void FallManager::Release(uint64_t id) {
  const auto found = std::ranges::find(state.holds, id, &HoldEntry::id);
  if (found == state.holds.end()) return;
  const HoldEntry hold = *found;
  state.holds.erase(found);
  if (hold.kind == HoldKind::Cell && hold.cell) --hold.cell->_canItemsFallInside;
  LetGo(hold);
}

bool FallManager::IsHeld(HoldKind kind) { return state.Held(kind) > 0; }

bool FallManager::IsHeld(uint64_t id) {
  return std::ranges::find(state.holds, id, &HoldEntry::id) != state.holds.end();
}

void MoveHold::Release() {
  if (id != 0) FallManager::Release(std::exchange(id, 0));
}

MoveHold::operator bool() const { return id != 0 && FallManager::IsHeld(id); }

void FallManager::OnLateUpdate() {
  if (CanFall() && !IsUsingItem()) {
    ApplyGravity();
    RefillColumns();
  }
  if (std::exchange(state.waitTouchedItemFall, false)) {
    // A prop is no move.
    if (!LevelManager::CurrentLevel().GetPropState()) {
      AwakeAwareItems();
    } else if (GetCanSwallow()) {
      ReleaseInput();
    }
  }
  if (state.owesFallFinish && !IsBusy()) FinishFall();
}

void FallManager::FinishFall() {
  state.owesFallFinish = false;
  NewHandGuide();
  // The end of the last touched item brings this moment about again.
  if (HasTouchedItems()) return;
  std::vector<uint64_t> rested;
  for (const HoldEntry& hold : state.holds) {
    if (hold.untilRest) rested.push_back(hold.id);
  }
  for (const uint64_t id : rested) Release(id);
  SendNotification(NOTICE_FALL_FINISH_BEFORE);
  SendNotification(NOTICE_FALL_FINISH);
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
  const Ref<Shape> shape = ShapeFactory::GetShape(bit);
  if (!shape) DevLog::Write(fmt::format("GetShape::No Shape::{}", bit));
  return shape;
}

Ref<Shape> FallManager::ResetShape(int slotIndex) {
  const Ref<FallDiffBoosterScoreManager> dream = FallDiffBoosterScoreManager::Instance();
  const int bit = BiasedCube(*LevelManager::slots.at(slotIndex), dream ? dream->GetCurrentFallDiff() : kDefaultRepeat);
  return bit != 0 ? ShapeFactory::GetShape(bit) : nullptr;
}

MoveHold FallManager::StopFall(std::string_view reason) { return Hold(HoldKind::Stop, reason); }

void FallManager::StopRunning() { state.stoppedForGood = true; }

void FallManager::StartRunning() { state.stoppedForGood = false; }

void FallManager::ApplyInput(bool tell) {
  const bool blocked = PhaseBlocksInput().value_or(IsHeld(HoldKind::Input));
  if (LevelPlay::running) LevelPlay::running->SetSwallow(blocked);
  if (tell || std::exchange(state.inputBlocked, blocked) != blocked) SendNotification(NOTICE_CHANGE_SWALLOW, blocked);
  state.inputBlocked = blocked;
}

void FallManager::BlockMove(std::string_view reason) {
  if (!MoveBlock()) MoveBlock() = Hold(HoldKind::Input, reason);
  ApplyInput();
}

void FallManager::ReleaseInput() {
  if (PhaseBlocksInput().value_or(false)) return;
  MoveBlock().Release();
  if (!IsHeld(HoldKind::Input)) ApplyInput(true);
}

void FallManager::StartFall(MoveHold& stop) {
  stop.Release();
  if (GetCanSwallow() && !TovikSkillCollect::IsBombInAir()) ReleaseInput();
}

void FallManager::StartFall(MoveHolds& stops) {
  stops.Release();
  MoveHold none;
  StartFall(none);
}

void FallManager::HoldUntilRest(HoldKind kind, std::string_view reason, Ref<Slot> cell) {
  MoveHold hold = Hold(kind, reason, cell);
  state.holds.back().untilRest = true;
  // Kept by the list alone, until the rest lets go of it.
  hold.id = 0;
  state.owesFallFinish = true;
}

bool FallManager::CanFall() { return !state.stoppedForGood && state.Held(HoldKind::Stop) == 0; }

bool FallManager::IsBusy() { return !CanFall() || IsUsingItem() || !state.fallingShapes.empty(); }

bool FallManager::IsUsingItem() { return state.Held(HoldKind::InUse) > 0; }

MoveHold FallManager::HoldInput(std::string_view reason) {
  MoveHold hold = Hold(HoldKind::Input, reason);
  ApplyInput();
  return hold;
}

void FallManager::FreeInput(MoveHold& input) {
  input.Release();
  if (!LevelManager::IsGameFinsh() && OthersHoldInput() == 0) ReleaseInput();
}

int FallManager::OthersHoldInput() { return state.Held(HoldKind::Input) - static_cast<bool>(MoveBlock()); }

void FallManager::SetCanSwallow(bool value) {
  if (value) return FreeInput(SwitchedOff());
  if (!SwitchedOff()) SwitchedOff() = HoldInput("switched off");
}

bool FallManager::GetCanSwallow() { return OthersHoldInput() == 0 && PhaseFreesInput(); }

MoveHold FallManager::CollectUseItem(Ref<Slot> cell, std::string_view reason) {
  return Hold(HoldKind::InUse, reason, cell);
}

MoveHold FallManager::CollectTouchedCube(Touched type, std::string_view reason, Ref<Slot> cell) {
  return Hold(static_cast<HoldKind>(type), reason, cell);
}

bool FallManager::HasTouchedItems() { return state.touched > 0; }

bool FallManager::IsLossDelayed() { return state.Held(HoldKind::Loss) > 0; }

void FallManager::AddOneFall(Ref<Shape> shape) {
  AddOnce(state.fallingShapes, shape);
  state.owesFallFinish = true;
}

void FallManager::RemoveOneFall(Ref<Shape> shape) {
  std::erase_if(state.fallingShapes, [&](const Ref<Shape>& entry) { return entry == shape || !entry; });
}

void FallManager::SetGuideWaitsForFall(bool waits) { state.guideWaits = waits; }

namespace {

/// What besides the holds keeps the move from being over, each with its count.
std::array<std::pair<std::string_view, size_t>, 5> Unfinishers() {
  const auto cellsThat = [](auto test) { return std::ranges::count_if(LevelManager::slots, test); };
  return {{
      {"over", state.stoppedForGood},
      {"falling", state.fallingShapes.size()},
      {"notices", state.owesFallFinish + state.waitTouchedItemFall},
      {"bubbles-on-way", cellsThat([](const Ref<Slot>& cell) { return cell->lockUsing; })},
      {"claimed-items", cellsThat([](const Ref<Slot>& cell) { return cell->IsUsing(); })},
  }};
}

}  // namespace

bool FallManager::IsFinished() {
  if (std::ranges::any_of(state.holds, [](const HoldEntry& hold) { return RuleOf(hold.kind).keepsMoveOpen; }))
    return false;
  // Every count of `Unfinishers` is 0; asked in every frame, so it stops at the first that is not.
  return !state.stoppedForGood && state.fallingShapes.empty() && !state.owesFallFinish && !state.waitTouchedItemFall &&
         std::ranges::none_of(LevelManager::slots,
                              [](const Ref<Slot>& cell) { return cell->lockUsing || cell->IsUsing(); });
}

std::string FallManager::Unfinished() {
  const auto counters = Unfinishers();
  std::string text;
  const auto add = [&text](std::string_view item) { text += fmt::format("{}{}", text.empty() ? "" : " ", item); };
  for (const auto& [name, count] : counters) {
    if (count > 0) add(fmt::format("{}={}", name, count));
  }
  for (const HoldEntry& hold : state.holds) {
    if (!RuleOf(hold.kind).keepsMoveOpen) continue;
    const std::string_view kind = RuleOf(hold.kind).name;
    add(hold.cell ? fmt::format("{}:{}@{},{}", kind, hold.reason, hold.cell->X, hold.cell->Y)
                  : fmt::format("{}:{}", kind, hold.reason));
  }
  return text;
}

}  // namespace tovik
