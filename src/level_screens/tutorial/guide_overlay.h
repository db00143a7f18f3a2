#pragma once

#include "board/core/slot.h"
#include "level_screens/tutorial/new_hand_guide_config.h"

namespace tovik {

class GameInfoView;

/// What the player sees of a tutorial step: the dark backdrop with its bright places, Tovik's tip, the hand and the
/// arrows. It decides nothing.
class GuideOverlay final : public Component {
 public:
  /// None for an index outside the board.
  static Ref<Slot> CellAt(int index);

  /// `withTovik` keeps the mascot of the information panel bright.
  void ShowConfig(const NewHandGuideConfig& step, GameInfoView& info, bool withTovik);
  void ResetWindow(GameInfoView& info);

 private:
  void Bind(Binder& bind) override;

  void ShowBackdrop(const NewHandGuideConfig& step, GameInfoView& info, bool withTovik);
  /// Returns where the tip comes to rest.
  Vec2 ShowTip(const NewHandGuideConfig& step);
  void ShowHand(Vec3 worldPosition, float degrees);
  void SetArrow(const NewHandGuideConfig::Arrow& config, Vec2 target);
  Vec2 Local(Vec3 worldPosition) const { return node->ToLocal(worldPosition).Xy(); }

  /// The forced tip and the plain one, whose arrow asks for a tap.
  Ref<Node> tip, tipBtn, smallArrow;
  Ref<Node> arrowBig, arrowSmall, arrows;
  Ref<Animator> hand;
};

}  // namespace tovik
