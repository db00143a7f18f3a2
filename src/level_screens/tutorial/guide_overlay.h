#pragma once

#include "board/core/slot.h"
#include "level_screens/tutorial/new_hand_guide_config.h"

namespace tovik {

class GameInfoView;

/// What the player sees of a tutorial step: the dark backdrop, Tovik's tip, the hand and the arrows. The items that a
/// step lifts above the backdrop are the window's. It decides nothing.
class GuideOverlay final : public Component {
 public:
  /// None for an index outside the board.
  static Ref<Slot> CellAt(int index);
  /// The item of the cell, or the whole of one that covers several cells; none for an empty cell.
  static Ref<Shape> ItemAt(const Slot& cell);
  /// Whether the item or the lock of the cell is of the kind of that type bit.
  static bool HoldsKind(const Slot& cell, int typeBit);

  /// `withTovik` keeps the mascot of the information panel bright.
  void ShowConfig(const NewHandGuideConfig& step, GameInfoView& info, bool withTovik);
  /// Hides the arrows of the step and both tips, and closes the backdrop's window onto a prop's button.
  void ResetWindow(GameInfoView& info);
  /// Slides the tip `shown` to (moveX, moveY) while its Tovik (`index` 0 in the plain tip, 1 in the forced one) starts
  /// to talk. With `isArrow` the tip's own arrow bounces between the heights `arrowMoveYEnd` and `arrowMoveYStart`.
  void PlayGuideAni(Ref<Node> shown, int index, float moveX, float moveY, float moveTime, bool isArrow,
                    float arrowMoveYEnd, float arrowMoveYStart);
  /// Places arrow `i` of the step, made from its template, at what it follows, and shows it in its time.
  void SetArrow(Ref<Node> arrow, int i);

 private:
  void Bind(Binder& bind) override;

  void ShowBackdrop(const NewHandGuideConfig& step, GameInfoView& info, bool withTovik);
  /// Returns where the tip comes to rest.
  Vec2 ShowTip(const NewHandGuideConfig& step);
  void ShowHand(Vec3 worldPosition, float degrees);
  Vec2 Local(Vec3 worldPosition) const { return node->ToLocal(worldPosition).Xy(); }

  /// The forced tip and the plain one, whose arrow asks for a tap.
  Ref<Node> tip, tipBtn, smallArrow;
  Ref<Node> arrowBig, arrowSmall, arrows;
  Ref<Animator> hand;

  /// Of the step on screen.
  const NewHandGuideConfig* step = nullptr;
  GameInfoView* info = nullptr;
  Vec2 tipPlace;
};

}  // namespace tovik
