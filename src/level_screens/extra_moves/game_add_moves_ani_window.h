#pragma once

#include "framework/framework.h"
#include "rules/board/move_hold.h"

namespace tovik {

class Text;

/// Flies "+n" onto the moves counter and then hands the moves to the level; every extra move comes this way.
/// Arguments, each optional: the moves (5); false for moves that are no continue; true for the continue of the sale.
class GameAddMovesAniWindow final : public BaseWindow {
 public:
  static constexpr std::string_view resourceFile = "prefabs/hall_prefabs/popup_add_moves_ani";

  /// After opening with false: the moves count as a continue after all, and bring the wheel's boosters.
  void SetAddBoosterState(bool state, bool addSpin);

 private:
  void Bind(Binder& bind) override;
  void OnShow(const Args& args) override;

  void Fly();
  void Arrive();
  void CountUp() const;
  void HandOver() const;

  Ref<Node> image, flyer, startTrans, midTrans;
  Ref<Text> countText;
  float appearScale = 0.5f, startScale = 1, endScale = 0.8f;
  float delay = 0.5f, duration = 2, textChangeTime = 0.5f;

  int count = 0;
  bool canRevert = true, isOffer = false, needAddFailNum = false, needAddSpinBooster = false;
  Tween flight;
  Timer closing;
  /// Taps wait while the moves fly to the counter.
  MoveHold input;
};

}  // namespace tovik
