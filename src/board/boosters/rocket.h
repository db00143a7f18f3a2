#pragma once

#include "board/boosters/combo_item.h"

namespace tovik {

/// Clears its row or its column, cell by cell outwards.
class Rocket final : public ComboItem {
 public:
  /// `Around` is the rocket of a bomb with a rocket, which only lends its line dudur and never stands on the board.
  enum class Direction { Horizontal = 1, Verticle, Cross, Around };

  /// Between two cells of a line, in seconds.
  static constexpr float stepUseTime = 0.07f;

  Direction direction = Direction::Horizontal;

  int GetGoalType() const override { return GoalTypeOf("Rocket"); }
  int GetCurrentState() const override { return static_cast<int>(direction); }
  void Mix(Ref<ComboItem> partner, Ref<Slot> target) override;

  /// Deals `blow` along all `lines` side by side, keeping refills out of them until the longest has ended.
  static void Dudur(const std::vector<Slots>& lines, const Hit& blow, Action onEnd = {});
  /// The rocket of a bomb with a rocket: it stands in `target`, if that is empty, only for as long as it takes to be
  /// taken away again, and counts for no goal.
  static void MakeAround(Ref<Slot> target);

 private:
  void Init(const ShapeSetup& setup) override;
  void Fire(const Hit& hit) override;
  void OnRemoved() override;
  /// The table's upright picture, lying down for a rocket that clears its row.
  void InitWithFile(std::string_view name) override;
  void Bind(Binder& bind) override;
  void Turn(Direction newDirection);

  Ref<SpriteRenderer> mask;
  /// The second rocket of a cross.
  Ref<Node> crossbar;
};

}  // namespace tovik
