#pragma once

#include <vector>

#include "framework/views/view_component.h"

namespace tovik {

class GoalRow;
class Image;
class Text;

/// The panel at the top of a level. It only holds its parts, which the scene's topics and the tutorial drive.
class GameInfoView final : public ViewComponent {
 public:
  /// Siblings, which the tutorial lifts above `maskBg` in turn: the cards of the goals and of the moves, the mascot in
  /// the score's ring, and the place of the mascot's meter.
  Ref<Node> goal, step, tovik, tovikSkill;
  Ref<GoalRow> GoalRoot;
  Ref<Text> currentLabel;
  /// The moves left; the second is the red number of the last five.
  Ref<Text> moveText, lastFiveNum;
  Ref<Node> lastFiveTip;

  Ref<Image> ProgressCircle;
  /// The three stars on the ring, unlit and lit.
  std::vector<Ref<Node>> scoreStarBg, scoreStarAni;

  /// New items enter from above this.
  Ref<Node> fallStartPosTrans;
  /// The tutorial's dark backdrop, and the hidden buttons on it that stand in for those of the four props.
  Ref<Node> maskBg;
  std::vector<Ref<Node>> propButtons;

  /// Arms the hammer (0), glove, anvil or dice (3) if the player has one.
  void OnClickQuanTouBtn(int index);
  /// After every press of such a button, armed or not; for the tutorial.
  Event<> onPropButton;

 private:
  void Bind(Binder& bind) override;
};

}  // namespace tovik
