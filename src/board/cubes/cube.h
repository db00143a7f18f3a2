#pragma once

#include "board/core/shape.h"

namespace tovik {

/// A plain cube of one of the six colours. It shows the booster that its group would leave.
class Cube final : public Shape {
 public:
  bool Use(const Hit& hit) override;
  void Destroy() override;
  void UpdateSortingOrder() override;
  void SetGroupType(int hint) override;
  void InitWithBit(int itemBit) override;

 private:
  void Init(const ShapeSetup& setup) override;
  /// Whoever removes a cube credits it, since a merge and a break count differently.
  void OnRemoved() override;
  /// The break effect and the goal's credit.
  void OnUseFinish() override;
  void ShowHint();

  /// The break effect's place among its siblings, over the board's items.
  static constexpr int kBreakSiblingIndex = 500;
};

}  // namespace tovik
