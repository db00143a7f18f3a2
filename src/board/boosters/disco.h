#pragma once

#include <memory>

#include "board/boosters/combo_item.h"

namespace tovik {

/// Clears every cube of its colour. With a rocket or a bomb it turns them into copies of that first; with another disco
/// ball it clears the whole board.
class Disco final : public ComboItem {
 public:
  int GetGoalType() const override { return GoalTypeOf("DiscoBall"); }
  void Mix(Ref<ComboItem> partner, Ref<Slot> target) override;

 private:
  /// One use, which goes on long after the ball has left the board.
  struct Rays;

  void Init(const ShapeSetup& setup) override;
  void Fire(const Hit& hit) override;
  /// Takes its colour from its bit, and the table's picture in that colour.
  void InitWithFile(std::string_view name) override;
  void Shine(const Hit& hit, const std::shared_ptr<Rays>& rays);
  void Double(Ref<Slot> target);

  /// The rings of cells that a blast with another disco ball strikes in turn: each the offsets from the centre at one
  /// distance, out to 8 cells each way.
  static const std::array<std::vector<std::pair<int, int>>, 25>& steps();

  static constexpr int kNoCopy = -1;
  /// What the targets turn into; `kNoCopy` when they are cleared.
  int copyShapeBit = kNoCopy;
  /// 1 to 6, as the cubes count colours.
  int colorType = 1;
  /// The colours' names by `colorType` - 1, as the ray effects are named.
  static constexpr auto& fileTail = Const::ColorsName;
  /// The flight of one ray, in seconds.
  static constexpr float lightTime = 0.3f;
};

}  // namespace tovik
