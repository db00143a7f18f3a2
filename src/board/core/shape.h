#pragma once

#include <deque>
#include <optional>
#include <string_view>
#include <vector>

#include "board/core/hit.h"
#include "board/core/util.h"
#include "engine/engine.h"
#include "engine/render/sprite_renderer.h"
#include "framework/bus/event_manager.h"
#include "rules/board/move_hold.h"
#include "rules/constants/collect_ani_config.h"
#include "rules/constants/item_tables.h"
#include "rules/level/level_document.h"

namespace tovik {

class RectMask;
class SortingGroup;
namespace FallTuning = Const::CollectAniConfig::FALL_DOWN_CONFIG;

/// What an item is made from.
struct ShapeSetup {
  /// Without the lock field; for a lock, only that field.
  int bit = 0;
  /// Those of the level's cell; empty for an item that was not there at the start.
  const CellProperties& properties;

  int ColorBits() const { return Util::ColorValByBit(bit); }
  int ColorNumber() const { return Util::ColorNumberByBit(bit); }
  int Thick() const { return Util::ThickByBit(bit); }
};

/// The base of everything that stands in a cell or lies over one; docs/items.md says how to add a kind.
///
/// An item is *on the board* from `Prepare` until `Remove`. After that its fields stay readable, but a pooled item may
/// be handed out again within the same call: whatever runs later uses `Later` or a `ShapeLease`.
class Shape : public Component {
 public:
  enum class FallState { NotStarted, StartFalling, Falling, Completed, Destroyed };

  /// Puts every field of the base back to its default, then calls `Init`. For the factory.
  void Prepare(const ShapeSetup& setup);
  /// Upright, unscaled, opaque, at rest, unclaimed and in no cell, as the pool first gave it out; set-up begins so.
  void Reset();
  /// The same, for any bit.
  void Reset(int) { Reset(); }
  /// Once the item stands in its first cell, if it is part of the starting board or was dropped by the refill.
  virtual void StartInit() {}
  /// When the level's start animation is over, for the items of the starting board in cell order.
  virtual void OnPlayStart() {}

  /// It never falls; read through `IsDock`, which also asks the cell's lock.
  bool _isDock = false;
  /// The fall has reached `maxSpeed`.
  bool _maxReached = false;
  /// The visual root and the item's own node, kept at hand.
  Ref<Node> _rootTrans, _transform;
  /// Unused: the item draws with `sprite`.
  Ref<SpriteRenderer> _sprite;
  /// The fall's acceleration, in cells a second squared.
  float acce = FallTuning::ACCE;
  int bit = 0;
  bool canAddBubble = true;
  /// It goes back to its pool instead of being destroyed.
  bool canRecycle = true;
  /// The per-frame fall step runs.
  bool canUpdate = false;
  /// The colour of a coloured item, in the kind's own form; 0 for none.
  int colorBit = 0;
  /// The flag of each colour field, for the state codes of coloured items.
  static inline const std::map<int, int> colorsBit{{0, 0},
                                                   {Const::BALL_YELLOW, Util::ColorFlag(1)},
                                                   {Const::BALL_RED, Util::ColorFlag(2)},
                                                   {Const::BALL_BLUE, Util::ColorFlag(3)},
                                                   {Const::BALL_GREEN, Util::ColorFlag(4)},
                                                   {Const::BALL_PURPLE, Util::ColorFlag(5)},
                                                   {Const::BALL_ORANGE, Util::ColorFlag(6)}};
  /// A prop may be used on it.
  bool CUProp = true;
  /// As a lock: a prop may reach the item beneath.
  bool CUPropLockPierce = true;
  /// The waypoint that the fall is approaching, in the board's space.
  Vec3 curTarget;
  /// In cells a second.
  float fallSpeed = FallTuning::SPEED;
  /// The waypoints after `curTarget`.
  std::deque<Vec3> fallTargets;
  /// It was made by the refill and has not landed yet.
  bool filledNewly = false;
  /// The hint of the group that the item belongs to; one of `Const::GROUP_TYPE`.
  int groupType = 0;
  /// That of its cell, once it has one.
  int index = 0;
  bool isFalling = false;
  /// Neither a cube nor a booster.
  bool isHinder = false;
  /// A booster that was copied or awarded.
  bool isMix = false;
  /// Cleared whenever the item is set up, reset or removed.
  bool isReleased = false;
  /// A cube whose removal is announced with `NOTICE_CUBE_BE_USE_SPECIAL`.
  bool isSpecial = false;
  /// A running booster has claimed it.
  bool isUsing = false;
  /// What a hole holds.
  bool isWall = false;
  /// How far a squash, and the start of a fall, lift the root.
  float jumpHeight = FallTuning::JUMP;
  /// The frame number of the last hit that reached it through `LevelManager::TryUseShape`.
  int lastFrameCount = 0;
  /// The template's cover in front of the item, for the tutorial and the hint glimmer, and its picture.
  Ref<Node> maskNode;
  Ref<SpriteRenderer> maskSpr;
  /// The fall's top speed.
  float maxSpeed = FallTuning::MSPEED;
  /// The moves left when the item last took a counted hit or last acted.
  int moveCount = 0;
  /// It is collected when a lock over it breaks on a floor cell.
  bool onFloorCanCollect = false;
  /// The base of the sorting order.
  int order = 1;
  /// How much the mascot's bomb and the paper plane like this item's goal, and this item among those of its goal.
  int tovikSkillPriority = 0, tovikSkillWeight = 10, tovikSkillPrioritySelf = 0;
  /// Cleared whenever the item is set up or reset.
  bool recycled = false;
  /// The name of the picture that `InitWithBit` found in `resource`.
  std::string res;
  /// The pictures by item bit.
  const std::map<int, std::string>* resource = &Const::SHAPE_IMAGE;
  /// What the fall squashes and bounces.
  Ref<Node> root;
  /// Credited whenever `Use` returns true.
  int score = 0;
  /// The picture's holder inside the root, centred on the cell.
  Ref<Node> shapeNode;
  Ref<Slot> slot;
  /// The node "sprite", if the template has one.
  Ref<SpriteRenderer> sprite;
  FallState state = FallState::Completed;
  /// Reused by `GetGoalType`.
  mutable std::string stringBuilder;
  /// Layers, for the kinds that have them.
  int thick = 0;
  int typeBit = 0;

  /// Looks up the picture of `itemBit` in the sprite table (`Const::SHAPE_IMAGE`) and shows it with `InitWithFile`.
  /// Set-up calls it with the type bit, after the kind's `Init`.
  virtual void InitWithBit(int itemBit);
  /// Shows the picture of that name, if the name is not empty and the item has a sprite. Kinds that draw themselves
  /// otherwise do their own.
  virtual void InitWithFile(std::string_view name);

  // What it is.
  bool IsOnBoard() const { return onBoard; }
  /// Docked itself, or held by its cell's lock.
  virtual bool IsDock() const;
  bool IsWall() const { return isWall; }
  /// A booster.
  bool IsNormalItem() const { return Util::BitIsNormalItem(bit); }
  bool IsSolidColorItem() const { return bit >= Const::BALL_YELLOW && bit < Const::BALL_HAT; }
  bool CanBeCapturedByJelly() const;
  /// Of `Const::GOAL_TYPE`; a cube's colour, else none.
  virtual int GetGoalType() const;
  /// The goal of what the item produces.
  virtual int GetCreateGoalType() const { return GetGoalType(); }
  virtual int GetScore() const { return score; }
  /// For the analytics record of the board.
  virtual int GetCurrentState() const { return 0; }
  /// How many columns, from its own rightwards, get the arrow that marks the floor.
  virtual int FloorArrowColumns() const { return 0; }
  /// The middle of what it covers, in the world.
  virtual Vec2 GetPosition() const;

  // Hits and removal.
  /// Reacts to a hit that its cell has let through. True credits its score. By default any hit removes it, after
  /// `OnUseFinish`.
  virtual bool Use(const Hit& hit);
  /// Removal by something that is not a hit, such as a blaster's line.
  virtual void Destroy() { Remove(); }
  /// Empties its cell, ends its fall, listeners, effects and `Later` steps, calls `OnRemoved` and gives the node back.
  /// A second call does nothing.
  void Remove();
  /// The piece that flies to the goal; the flight takes it over. By default the goal's icon, or none without one.
  virtual Ref<Node> GetGoalNode();

  // Place and drawing. An item sorts as one thing; the orders in its template count only among each other.
  /// For the cell; see `Slot::SetShape`.
  virtual void SetSlot(Ref<Slot> cell, bool updateSortingOrder);
  /// Higher rows overlap lower ones.
  virtual void UpdateSortingOrder();
  void SetZIndex(int sortingOrder);
  int ZIndex() const;
  virtual void SetAllChildLayer(RenderLayer layer) { node->SetLayer(layer); }
  virtual void SetGroupType([[maybe_unused]] int hint) {}
  /// Gives a layered item more layers.
  virtual void AddThick(int layers) { thick += layers; }
  /// The answer to a tap that does nothing.
  virtual void Shake();
  /// As a lock: a blast has found its cell empty.
  virtual void ShakeWithEmpty() {}
  void SetmaskNodeActive(bool active);
  /// The tutorial's cover over an item that is drawn above its veil: while it is on, the item is as dark as the board
  /// under the veil.
  void SetCoverActive(bool active);
  bool IsCoverActive() const { return !coveredColors.empty(); }
  void SetOpacity(float alpha) { node->SetAlpha(alpha); }
  void SetGlimmer();
  void CloseGlimmer();
  void PlayMixEffect(bool withAudio);

  // Falling.
  FallState State() const { return state; }
  /// Falls on to this position in the board's space after the waypoints given before.
  void AddFallTarget(Vec3 position);
  /// Shows only what lies below `edge`, a height in the board's space, until the item has fallen past it: a new
  /// item comes into sight at the top of its column, not over the frame and the sky above the board.
  void EnterBelow(float edge);

  /// Calls `action` after `seconds` unless the item has left the board by then.
  Timer Later(float seconds, Action action);
  /// Keeps the hold on the move until the item leaves the board.
  void Keep(MoveHold hold) { holds.Add(std::move(hold)); }
  void Keep(MoveHolds more) { holds.Add(std::move(more)); }
  /// Hands over the holds that the item keeps, for what goes on after it has left.
  MoveHolds TakeHolds() { return std::exchange(holds, {}); }

 protected:
  /// Sets the kind's own flags, score and look. An override restores *every* field that it adds, because the item may
  /// have been used before. There is no cell yet.
  virtual void Init([[maybe_unused]] const ShapeSetup& setup) {}
  /// Just before a hit removes it through the base `Use`.
  virtual void OnUseFinish() {}
  /// During `Remove`. By default it credits the item's goal with a flying piece.
  virtual void OnRemoved();
  /// Lands with a bounce. The fall manager has already been told.
  virtual void EndFall(float crashSpeed);

  void Bind(Binder& bind) override;
  void OnDestroy() override;

  /// False for a second hit from a neighbouring group in one move. With no moves left the rule is off.
  bool IsFirstHitOfMove() const;
  /// Notes the present move in `moveCount`.
  void MarkMove();
  /// The usual blocker's gate: every blast, and one neighbour hit in each move, which it marks.
  bool AcceptsOncePerMove(const Hit& hit);

  /// Credits the item's goal, at once or when a flying piece has landed.
  void Collect(bool needAnim);
  /// Queued, so that many items can ask for one sound in a frame.
  static void PlaySound(std::string_view name);
  /// An effect at the item's position (or `at`, in the world) that stays when the item goes.
  Ref<Node> ShowEffect(std::string_view name, float life, std::optional<Vec3> at = {}) const;
  /// The same among the board's objects, so that it moves with the board, at that place among them and in `layer`
  /// when one is given.
  Ref<Node> ShowBoardEffect(std::string_view name, float life, Vec3 at, int siblingIndex,
                            std::optional<RenderLayer> layer = {}) const;
  /// How long the effect of a hit or a removal is kept.
  static constexpr float kDebrisTime = 2;
  /// The sound of a hit or a removal, and its effect (unless that is empty) in the middle of what the item covers.
  void PlayFeedback(std::string_view sound, std::string_view effect) const;
  /// The name of an effect that is made once for each colour number.
  static std::string ColorEffect(std::string_view stem, int color);
  /// Begins a looping clip anywhere, so that like items do not move in step.
  static void PlayIdle(Ref<Animator> animator, std::string_view clip);
  /// An effect that moves with the item and ends with it at the latest.
  Ref<Node> AttachEffect(std::string_view name, float life);
  /// Listens until the item leaves the board.
  void Listen(std::string_view notice, Action action);
  template <class... Payload>
  void Listen(const Notice<Payload...>& notice, Action action) {
    Listen(notice.name, std::move(action));
  }
  /// Draws the item at that order, or in that layer, for the length of an animation that reaches over its neighbours.
  /// An item in a bubble keeps its place behind it.
  void SortInFront(int sortingOrder, float seconds);
  void LayerInFront(RenderLayer layer, float seconds);
  /// The wobble of `Shake`, on any node, about the turn `around` at which it rests.
  static void Wobble(Ref<Node> target, float degrees = 18, float around = 0);
  /// The bounce of a landing.
  void FallJump(float crashSpeed);
  /// Shows the picture that its template gives the sprite, for the kinds whose template carries their look.
  void ShowTemplatePicture();

 private:
  friend class ShapeLease;

  void OnUpdate() final;
  void StartFall();
  void Fall(float seconds);
  void ClipEntry(bool hasLanded);
  /// Squeezes the root to height `scaleY` and lifts it by as much.
  Tween Squash(float scaleY, float seconds, Ease ease);
  void RestPose();

  Ref<SortingGroup> sorting;
  /// What the cover darkened, with the colour to give back.
  std::vector<std::pair<Ref<Drawable>, Color>> coveredColors;
  /// What the template's sprite showed before the item was first used.
  Sprite templatePicture;
  bool templatePictureKept = false;
  std::vector<Lease> attachedEffects;
  MoveHolds holds;
  Timer sortBack, layerBack;
  /// Rises with each removal.
  int generation = 0;
  bool onBoard = false, listens = false;

  /// While entering the board; see `EnterBelow`.
  std::optional<float> entryEdge;
  Ref<RectMask> entryMask;
};

/// One stay of an item on the board: false once it has been removed, even if its pool has handed it out again.
class ShapeLease {
 public:
  ShapeLease() = default;
  ShapeLease(Ref<Shape> shape) : shape(shape), generation(shape ? shape->generation : 0) {}

  explicit operator bool() const { return shape && shape->onBoard && shape->generation == generation; }
  /// None once the stay is over.
  Ref<Shape> Get() const { return *this ? shape : nullptr; }
  Shape* operator->() const { return &*Get(); }

 private:
  Ref<Shape> shape;
  int generation = 0;
};

/// The number of a goal in `Const::GOAL_TYPE`.
int GoalTypeOf(std::string_view itemName);
/// The name of its icon's sprite; empty when it has none.
std::string_view GoalIconOf(int goalType);

/// Sorts items that are on the board as one reads: higher rows first, each from the left. Others go last.
void SortTopLeftFirst(std::vector<ShapeLease>& shapes);

}  // namespace tovik
