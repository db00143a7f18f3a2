#pragma once

#include <vector>

#include "framework/views/view_component.h"

namespace tovik {

class GoalRow;
class Image;
class Layout;
class Text;

/// The panel at the top of a level. It only holds its parts, which the scene's topics and the tutorial drive.
class GameInfoView final : public ViewComponent {
 public:
  /// Siblings, which the tutorial lifts above `maskBg` in turn: the cards of the goals and of the moves, the mascot in
  /// the score's ring, and the place of the mascot's meter.
  Ref<Node> goal, step, tovik, tovikSkill;
  Ref<GoalRow> GoalRoot;
  /// What spaces the goals of `GoalRoot`.
  Ref<Layout> goalRootLayout;
  Ref<Text> currentLabel;
  /// The moves left; the second is the red number of the last five.
  Ref<Text> moveText, lastFiveNum;
  Ref<Node> lastFiveTip;

  /// The dial under the score's ring, and the ring that fills.
  Ref<Image> progressBar, ProgressCircle;
  /// The three stars on the ring, unlit and lit.
  std::vector<Ref<Node>> scoreStarBg, scoreStarAni;

  /// New items enter from above this.
  Ref<Node> fallStartPosTrans;
  /// The tutorial's dark backdrop, and the hidden buttons on it that stand in for those of the four props.
  Ref<Node> maskBg;
  std::vector<Ref<Node>> propButtons;
  /// What the player has of each of the four props, on those buttons.
  std::vector<Ref<Text>> propsCountLabel;
  /// The red envelope's marks: the one on its way, and the envelope, hidden from the start.
  Ref<Node> redPaper, redbagObj;

  /// Arms the hammer (0), glove, anvil or dice (3) if the player has one, and hands the press to a tutorial step on a
  /// prop.
  void OnClickQuanTouBtn(int index);

 private:
  void Bind(Binder& bind) override;
  void OnCreate() override;
};

}  // namespace tovik
