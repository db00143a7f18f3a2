#pragma once

#include "engine/engine.h"

namespace tovik {

class Image;
class Text;
struct LevelGoal;

/// What the player sees of the mascot's meter: the bar, its cube and number, and its two buttons.
class SkillMeterFace final : public Component {
 public:
  /// For a meter that the pieces of `kind` fill.
  void Dress(const LevelGoal& kind, bool withHelp);
  /// Any count but 0 makes it flash.
  void UpdateUI(int count, int releaseCount);
  /// Bounces the advertisement button in, unless it shows already.
  void PlayBtnAni();
  void HideAdBtn();
  /// In the world.
  Vec3 GoalPosition() const;

 private:
  void Bind(Binder& bind) override;
  void Highlight();

  Ref<Image> progress, goal;
  Ref<Text> goalCount;
  Ref<Node> helpBtn;
  Ref<Animator> adBtn;
  Tween flash;
  /// The icon's as the meter was set up, which each flash comes back to.
  Color startColor;
  float startScale = 1;
};

}  // namespace tovik
