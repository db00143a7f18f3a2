#pragma once

#include <string>

#include "board/core/slot.h"
#include "rules/board/late_order.h"
#include "rules/board/move_hold.h"

namespace tovik {

/// What a move is still waiting for: tapped cubes, boosters and items that are going off, a prop. Each is the hold kind
/// of that name.
enum class Touched : uint8_t {
  Cube = static_cast<uint8_t>(HoldKind::Cube),
  Item = static_cast<uint8_t>(HoldKind::Item),
  Prop = static_cast<uint8_t>(HoldKind::Prop),
};

/// Gravity, the refill, and the bookkeeping that tells when a move is over. A component of the level scene.
///
/// When the last touched thing of a move has gone it sends "NOTICE_AWARE_SWITCH_STATE"; when nothing moves any more,
/// "NOTICE_FALL_FINISH_BEFORE" and "NOTICE_FALL_FINISH". Whatever keeps the move open does so with a `MoveHold`, which
/// lets go when it is destroyed or released.
class FallManager final : public Component {
 public:
  /// For the board that `LevelManager` has just been given. New items enter at the height `fallStartY`. The holds taken
  /// while the board was built are kept.
  static void Init(float fallStartY);
  /// Lets go of every hold still kept and forgets the board: before a board is built, and when the level goes.
  static void Clear();
  /// Calls `action` after `seconds` unless the board has gone by then: the timer of whatever must happen regardless of
  /// the item that asked for it. It must capture values only.
  static Timer ForBoard(float seconds, Action action);

  /// A hold of that kind; `reason` and `cell` say what it is in `Unfinished`. A `Cell` hold keeps items out of `cell`.
  static MoveHold Hold(HoldKind kind, std::string_view reason, Ref<Slot> cell = nullptr);
  /// Some hold of that kind is kept.
  static bool IsHeld(HoldKind kind);

  /// Nothing falls while the hold is kept, nor while any other stop is.
  static MoveHold StopFall(std::string_view reason);
  /// Lets go of the caller's own stops, so that items fall again once nobody else stops them, and, unless something
  /// keeps it blocked, releases input. The stops of others stay.
  static void StartFall(MoveHold& stop);
  static void StartFall(MoveHolds& stops);
  /// Lets the falls of a level that was over run again.
  static void StartRunning();
  /// Stops the falls of a level that is over, until the next `StartRunning`.
  static void StopRunning();
  /// Holds until the board is next at rest, and has that moment announced even if nothing falls: for work that acts
  /// after the move, whose outcome the level's decision waits for. The fall's end lets go of the hold just before it
  /// sends its notices.
  static void HoldUntilRest(HoldKind kind, std::string_view reason, Ref<Slot> cell = nullptr);
  static bool CanFall();
  /// Falls are stopped, a booster is at work, or something is falling.
  static bool IsBusy();
  static bool IsUsingItem();

  /// Input to the board has this one owner: it is blocked while an input hold is kept or the phase of the turn blocks
  /// it, and free otherwise. The level scene's blocker follows it, and "NOTICE_CHANGE_SWALLOW" tells each change and
  /// each release. A release point (`ReleaseInput`, `FreeInput`, `StartFall`, the board's rest) sets it again; letting
  /// go of a hold alone frees nothing at once.
  ///
  /// Blocks input now and keeps it blocked through `StartFall` and the end of the fall while the hold is kept.
  static MoveHold HoldInput(std::string_view reason);
  /// Blocks input for the move that a tap or a step of the level has set going, until the move's next release point.
  static void BlockMove(std::string_view reason);
  /// A release point: the move's block goes, and input is freed unless another hold keeps it or the phase blocks it.
  static void ReleaseInput();
  /// Lets go of the caller's own input hold, if it still has one, and is a release point unless the level is won or
  /// out of moves, when input stays blocked.
  static void FreeInput(MoveHold& input);
  /// The same with one hold of the level's own: false takes it, true frees input as `FreeInput` does.
  static void SetCanSwallow(bool state);
  /// Input may be released: no input hold but the move's own block is kept, and the phase of the turn allows it.
  static bool GetCanSwallow();

  /// Nothing falls, and the move goes on, while a cell is in use.
  static MoveHold CollectUseItem(Ref<Slot> cell, std::string_view reason);
  /// Lets go of the cell's hold before it is destroyed.
  static void RemoveUseItem(MoveHold& hold) { hold.Release(); }
  /// An item that has been used keeps nothing in use of its own: its cell's hold, taken above, is what counts.
  static void SetItemUsed(Ref<Shape>) {}

  /// The move goes on while a touched thing is held. When the last of any kind goes, the items that act once in a move
  /// wake.
  static MoveHold CollectTouchedCube(Touched type, std::string_view reason, Ref<Slot> cell = nullptr);
  /// Lets go of the touched thing's hold before it is destroyed.
  static void RemoveTouchedCube(MoveHold& hold) { hold.Release(); }
  /// A touched thing of any kind is held.
  static bool HasTouchedItems();
  /// A `Loss` hold is kept: play goes on, but the level is not lost while a strike is on its way.
  static bool IsLossDelayed();

  static void AddOneFall(Ref<Shape> shape);
  static void RemoveOneFall(Ref<Shape> shape);

  /// Sends "NOTICE_OPEN_SECOND_GUIDE_WINDOW" once, when the board next comes to rest. For the tutorial.
  static void SetGuideWaitsForFall(bool waits);

  // The steps of each frame.
  /// The item for `slot` at the top of column `col`: of `bit`, or with 0 or -1 the level's next one for the column.
  /// While the dream difficulty is open, a cube's colour leans towards, or away from, the colours around the cell.
  static Ref<Shape> CreateCube(int bit, Ref<Slot> slot, int col);
  /// A cube for the cell with that index in the dream difficulty's colour; none when there is no choice of colours.
  static Ref<Shape> ResetShape(int slotIndex);
  /// A cell that an item may fall into: it is not a hole, though it may hold something.
  static bool IsExistingCell(Ref<Slot> cell);
  /// Moves the item of `sourceCell` to `targetCell` at once; its picture falls there from where it was.
  static void FallItemInCell(Ref<Slot> sourceCell, Ref<Slot> targetCell);
  /// Tells the items that act once in a move that the move's touched things are gone.
  static void AwakeAwareItems();
  /// Opens the tutorial's next step if it waits for the board to come to rest.
  static void NewHandGuide();

  /// What keeps the move from being over, each live hold with its reason; empty when nothing does.
  static std::string Unfinished();
  /// Whether `Unfinished` would be empty, without writing it: for checks in every frame.
  static bool IsFinished();

 private:
  friend class MoveHold;
  static void Release(uint64_t id);
  /// Sets the blocker of the level scene as the holds and the phase say; tells it when it changes, or with `tell`.
  static void ApplyInput(bool tell = false);
  /// The input holds besides the move's own block.
  static int OthersHoldInput();
  /// The board is at rest: the holds that lasted until then go, and unless a touched thing is still held, the notices
  /// of the fall's end are sent.
  static void FinishFall();
  static bool IsHeld(uint64_t id);

  void OnCreate() override;
  void OnDestroy() override;
  void OnLateUpdate() override;
  int LateOrder() const override { return LevelLateOrder::kFalls; }
};

}  // namespace tovik
