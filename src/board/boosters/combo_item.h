#pragma once

#include "board/core/slot.h"

namespace tovik {

/// The base of the boosters. One that goes off leaves the board at once and holds all falls until its blast is over:
/// its holds go to the callbacks that finish the blast.
class ComboItem : public Shape {
 public:
  int GetScore() const override { return score + exScore; }
  /// A combination's extra score.
  void AddScore(int points) { exScore += points; }
  /// Sets it off, if it `Accepts` the hit.
  bool Use(const Hit& hit) final;
  /// Glows while it touches another booster.
  void SetGroupType(int hint) override;
  void UpdateSortingOrder() override;

  /// Combines with `partner`, which is no stronger, around `target`. Falls have been stopped by a hold that this item
  /// keeps; this restarts them.
  virtual void Mix(Ref<ComboItem> partner, Ref<Slot> target) = 0;

  /// It was given to the player in place of a cube, not made by a group.
  bool isBooster = false;

 protected:
  /// The pairs as the analytics number them.
  enum class Pair { RocketRocket, BombRocket, BombBomb, DiscoRocket, DiscoBomb, DiscoDisco };

  /// Call it first from an override.
  void Init(const ShapeSetup& setup) override;
  void OnRemoved() override {
    inUse.Release();
    Collect(false);
  }
  /// A cleared group beside it does nothing; any other hit sets it off.
  virtual bool Accepts(const Hit& hit) const { return !hit.IsNeighbor(); }
  /// `inUse` holds the cell by now; this sees to it that it lets go.
  virtual void Fire(const Hit& hit) = 0;
  /// The holds that the item keeps, with `inUse`, for the callbacks that finish its work.
  SharedHolds TakeMoveHolds();

  /// The cell's hold from the moment the booster goes off.
  MoveHold inUse;

  /// Adds the pair's extra score, and tells the analytics, the difficulty and the daily challenge.
  void BeginPair(Pair pair, Ref<Slot> target);
  /// Takes a booster off the board without setting it off, and credits its score.
  static void Absorb(Ref<Shape> booster);
  /// The blow that a booster set off by `cause` deals: that of a prop stays one.
  Hit BlowFor(const Hit& cause) const;
  /// Hits `cell` unless another booster has claimed it.
  static void Strike(Ref<Slot> cell, const Hit& blow);
  /// Runs `action` later whatever becomes of the booster, so it must capture values only.
  static void Schedule(float seconds, Action action);
  /// The booster counts as a touched item from now until the step of its work at `seconds`, which lets go.
  static void TouchedUntil(float seconds, std::string_view reason);
  static void PlaySoundAt(float seconds, std::string_view name);
  /// The glow of a group of boosters while it shows; none otherwise.
  Ref<Node> GlowNode() const { return glow.Get(); }

 private:
  int exScore = 0;
  Lease glow;
};

}  // namespace tovik
