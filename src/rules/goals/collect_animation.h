#pragma once

#include <array>
#include <span>

#include "engine/engine.h"
#include "framework/helpers/auto_ease.h"
#include "rules/board/move_hold.h"

namespace tovik {

class CollectionManager;
class FlightMove;
class Shape;
class Slot;

/// The flight of a removed item's picture to where it counts: its goal, a collector or the mascot's meter. The goal
/// collection keeps the flights of each kind in a pool and sets one up anew for every item; only the picture is made
/// for one flight, and it goes at the landing. Each kind has its own opening, after which all follow a curve to the
/// target. Whatever goes wrong, a flight lands exactly once, and it keeps the move open until then.
class CollectAnimation {
 public:
  /// The tutorial sets this for a step that waits for a collected goal; the next landing clears it and says so.
  static inline bool isNewhand = false;

  CollectAnimation() = default;
  CollectAnimation(const CollectAnimation&) = delete;
  CollectAnimation& operator=(const CollectAnimation&) = delete;
  virtual ~CollectAnimation() = default;

  /// The curve from where the picture is to `target` over `control`, in `duration` seconds.
  virtual void StartMoveToTarget(float duration, Vec2 control, Vec2 target);
  /// The kind's own opening, which leads to the curve.
  virtual void StartAnimation() {}
  /// The landing: the flight is free again, its picture goes, and the goal collection hears of it.
  virtual void MoveCompleted();

  /// Sets it up for the item that `shape` was, which still knows its cell, and takes it from the pool. `isDiamond` is
  /// not asked.
  void RestAnimation(Shape& shape, CollectionManager& owner, bool isDiamond = false);
  /// Starts it as a member of `batch`, the flights of one frame to one place: across the batch from the end nearer to
  /// its target, and up from the lowest piece of its column.
  void InsertDelays(std::span<CollectAnimation* const> batch);
  /// The curve with its own `CurveDuration`, `MiddlePoint` and `targetPos`: the end of a kind's drop.
  void BeforeCollect();
  /// A cube's picture drops just in front of the row beneath its group.
  static void SetCubeLayer(Ref<Node> picture, const Shape& shape);

  /// It may be set up for another item.
  bool IsFree() const { return !busy; }
  /// Its landing counts for the goal of its type.
  virtual bool IsForGoal() const { return !isTovikCollect; }
  /// Sends it to the mascot's meter instead of the goal.
  void SetTovikCollect();
  /// The level has been left: the picture goes without a landing, and the flight is free.
  void Abandon();
  /// The frame's step of the curve; the landing once the curve is over. For `timer`.
  void Tick();

  CollectionManager* master = nullptr;
  /// Where the item was removed; its column and row place the flight in its batch.
  Ref<Slot> referenceSlot;
  int itemType = 0;
  /// The flying picture, made for this flight.
  Ref<Node> renderNode;
  Vec2 targetPos;
  Vec2 MiddlePoint;
  float CurveDuration = 0;
  AutoEaseType easeType = AutoEaseType::QuadOut;
  /// The scale on arrival.
  float GoalImageScale = 0.8f;
  /// The opening starts with the batch.
  bool autoPlay = true;
  /// The batch's wave starts at its left end.
  bool StartFromLeft = true;
  float MinX = 0, MaxX = 0;
  /// The lowest row of the batch in each column; 10 where it has no cell.
  std::array<int, 9> MinYForX{};
  /// The columns between it and the head of the wave, and the rows between it and the lowest piece of its column.
  float XDistance = 0, YDistance = 0;
  /// The lift of a figure's curve for each row above the lowest, and its least.
  float YDelayMul = 0, YDelayMin = 0;
  /// Drives the curve, in every frame of the picture's life.
  Ref<FlightMove> timer;
  /// To the mascot's meter rather than to a goal.
  bool isTovikCollect = false;

 protected:
  /// The curve from `from`, which takes `timeMul` seconds for each unit of the way over its control point.
  void SetCurve(Vec2 from, Vec2 control, float timeMul, AutoEaseType ease = AutoEaseType::QuadOut);
  /// How far to the left of the piece its curve bends: a share of the way to the target, but never less than `least`.
  float Bend(float divisor, float least) const;
  /// Where the curve begins in this frame. By default where the picture is now, which makes it home in quickly.
  virtual Vec2 CurveStart() const { return Here(); }
  /// The kind of hold that keeps the move open while it flies.
  virtual HoldKind Holds() const { return isTovikCollect ? HoldKind::Meter : HoldKind::Flight; }

  Vec2 Here() const;
  void DrawAt(RenderLayer layer, int order);
  static void NewHandGuide();
  /// Lets go of the move and of the picture: the first steps of every landing.
  void Free();
  void DestroyPicture();

 private:
  void Land();

  /// Where it was set up, since the cell's picture may move before the batch starts.
  float cellX = 0;
  bool busy = false;
  bool moving = false;
  float elapsed = 0;
  MoveHold flying;
};

/// The stand-in of a flight's timer: a component of the picture, so that it ends with it.
class FlightMove final : public Component {
 public:
  CollectAnimation* flight = nullptr;

 private:
  void OnUpdate() override {
    if (flight) flight->Tick();
  }
};

/// From 0 for yellow to 5 for orange; none unless the goal type is that of a cube.
std::optional<int> CubeColorIndex(int goalType);

}  // namespace tovik
