#include "board/core/awake_item.h"
#include "board/core/per_level.h"
#include "board/floor_items/floor_item.h"
#include "framework/constants/notices/board.h"
#include "rules/board/fall_manager.h"
#include "rules/resources/shape_factory.h"

namespace tovik {

/// A flying saucer, to be brought down to the floor. After each move in which it has not fallen, it changes places with
/// the item above it.
class Helicopter final : public FloorItem<AwakeItem> {
 public:
  int GetGoalType() const override { return GoalTypeOf("Ufo"); }
  Ref<Node> GetGoalNode() override { return ShowEffect("effect_helicopter", ShapeFactory::kUntilRecycled); }

 private:
  static constexpr float kClimbTime = 1, kGiveWayDelay = 0.15f, kGiveWayTime = 0.25f;

  void Init(const ShapeSetup& setup) override {
    FloorItem::Init(setup);
    score = Const::SCORE_CONFIG.at(typeBit);
    isWaitingUp = false;
    slotLast = nullptr;
    PlayIdle(ani, "effect_helicopter_standby");
    isGoingUp = false;
    slotUp = nullptr;
    slots.clear();
    Later(0, [this] {
      slotLast = slot;
      slots = LevelManager::GetColSlots(slot);
      Helicopters().emplace_back(this);
    });
    Listen(NOTICE_ONE_FALL_FINISH, [this] { ClimbIfDue(); });
  }

  void OnFloor() override {
    PlaySound("item_helicopter_land");
    std::erase_if(Helicopters(), [this](const ShapeLease& helicopter) { return helicopter.Get() == this; });
    Remove();
  }

  void UseFinished(Ref<Slot>) override { PrepareGoUp(); }

  /// The step of each move: it records a fall, or climbs once the cell above it holds an item at rest.
  void PrepareGoUp() {
    if (!ClaimMove(moveCount) || !node->IsActiveInHierarchy()) return;
    isWaitingUp = false;
    slotUp = LevelManager::GetSlotWithDirection(slot, Direction::Top);
    if (WillFall()) {
      slotLast = nullptr;
    } else if (slotLast && slotLast->Y > slot->Y) {
      slotLast = slot;
    } else {
      isWaitingUp = true;
      ClimbIfDue();
    }
  }

  /// Waits for an item to come to rest above it, and gives up when the board no longer allows the climb.
  void ClimbIfDue() {
    // One that has fallen while it waited finds another cell above it: its next move decides.
    isWaitingUp = isWaitingUp && slotUp == slot->above && !WillFall() && MayClimb();
    if (isWaitingUp && slotUp->shape && !slotUp->shape->isFalling) ChangeShape();
  }

  bool WillFall() const {
    Ref<Slot> cell = slot->below;
    while (cell && !cell->IsEmpty() && !cell->shape->IsDock()) cell = cell->below;
    return isFalling || (cell && cell->IsEmpty());
  }

  bool MayClimb() const {
    const Ref<Slot> up = slotUp;
    if (slot->IsDock() || !up || up->IsDock()) return false;
    // A merge or a booster that is under way counts on the item staying in its cell.
    if (!up->CanFallIn() || up->IsUsing()) return false;
    static constexpr int kImmovable[] = {Const::ITEM_DUCK4, Const::ITEM_PLACE, Const::ITEM_HELICOPTER};
    return std::ranges::count(kImmovable, up->ShapeBit()) == 0;
  }

  void ChangeShape() {
    _timer.Cancel();
    if (!node->IsActiveInHierarchy()) return;
    isWaitingUp = false;
    const Ref<Slot> from = slot, to = slotUp;
    const Ref<Shape> other = to->shape;
    // A duck that is put on the floor would never land there.
    const bool putsOnFloor = from->isFloor && other->onFloorCanCollect;
    BlockInputWhileClimbing(putsOnFloor);
    from->SetShape(other);
    to->SetShape(this);
    slotLast = to;

    other->node->SetLocalPosition(to->node->LocalPosition());
    tween::LocalMove(other->node, from->node->LocalPosition(), kGiveWayTime).SetDelay(kGiveWayDelay);
    if (putsOnFloor) {
      other->Later(kGiveWayDelay + kGiveWayTime, [from] { LevelManager::TryUseShape(from, {HitKind::FLOOR}); });
    }
    PlaySound("item_helicopter_swap");
    // The clip raises the picture from the cell below, so that a fall may begin at any time.
    ani->Play("effect_helicopter_fly");
    _timer = Later(kClimbTime, [this] { ani->Play("effect_helicopter_standby"); });
  }

  struct InPlay {
    std::vector<ShapeLease> helicopters;
  };
  /// The helicopters of the level that have taken their places.
  static std::vector<ShapeLease>& Helicopters() { return PerLevel<InPlay>().helicopters; }

  /// The release does not depend on the saucer, which may be collected before it. With `delaysLoss`, the level is not
  /// lost until the climb is over, since the duck that it puts on the floor is collected on the way.
  void BlockInputWhileClimbing(bool delaysLoss) {
    isGoingUp = true;
    LevelManager::After(kClimbTime,
                        [input = Share(FallManager::HoldInput("helicopter")),
                         loss = Share(delaysLoss ? FallManager::Hold(HoldKind::Loss, "helicopter") : MoveHold()),
                         self = ShapeLease(this)] {
                          if (self) self.Get().As<Helicopter>()->isGoingUp = false;
                          // One that is still climbing frees input when its own climb ends.
                          const bool othersClimb = std::ranges::any_of(Helicopters(), [](const ShapeLease& helicopter) {
                            return helicopter && helicopter.Get().As<Helicopter>()->isGoingUp;
                          });
                          if (othersClimb) {
                            input->Release();
                          } else {
                            FallManager::FreeInput(*input);
                          }
                          loss->Release();
                        });
  }

  /// The cell above, as the move's step found it.
  Ref<Slot> slotUp;
  /// Where it stood after its last climb; none when it was last seen falling.
  Ref<Slot> slotLast;
  /// Its starting column, from the bottom.
  Slots slots;
  /// The end of the climb under way.
  Timer _timer;
  bool isWaitingUp = false;
  /// A climb is under way.
  bool isGoingUp = false;
};

TOVIK_COMPONENT(Helicopter);

}  // namespace tovik
