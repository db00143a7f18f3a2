#pragma once

#include "board/core/slot.h"
#include "level_screens/level_scene/level_topic.h"

namespace tovik {

/// Turns a finished touch into a cell, and decides what the tap does. A tap either spends a move and starts its
/// action, or spends nothing.
class BoardTaps final : public LevelTopic {
 public:
  /// Resolves a tap on `slot`, which may be none.
  void OnTouchEnd(Ref<Slot> slot);
  /// The cell under a screen point, or none.
  Ref<Slot> SlotAt(Vec2 screenPoint) const;
  /// Enters or leaves the mode in which the next tap aims a prop. It cannot be entered while the board moves.
  void SetPropState(bool state);

  /// A tap on an item in prop mode; for the prop view.
  Event<Ref<Slot>> onPropTap;
  /// A touch that did not go to the board and that no button or window took; for the tutorial.
  Event<> onGuideTouch;
  /// Boosters combine, and not just rockets; for the mascot.
  Event<> onStrongMix;

  /// The figure of the remaining work at the last move, and how many moves have left it unchanged.
  std::string levelScore;
  int noMeanStep = 0;

 private:
  void OnGameStart() override;
  void OnUpdate() override;

  bool GroupShapeIsFalling(const Slots& group) const;
  void MakeMove(Ref<Slot> slot, const Slots& group);
  void SetTouchSuccessful();
  void ShowPropView(bool shown);

  bool canStartRayCast = false;
  Slots lastTouchGroup;
  Timer leavePropMode;
};

}  // namespace tovik
