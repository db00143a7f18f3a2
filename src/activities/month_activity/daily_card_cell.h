#pragma once

#include <array>
#include <string_view>

#include "engine/animation/animator.h"
#include "engine/scene/timer.h"

namespace tovik {

/// A reward card that flies onto its place, idles with a shake now and then, and turns over to show its prop.
class DailyCardCell final : public Component {
 public:
  /// Puts the prop's icon on the card's face, in place of what was there.
  void SetProp(int propId, int propCount, int seconds = 0);
  /// Flies in from below the screen to a local position, overshooting by `rate` of the way, then idles. `ease` is
  /// one above the number of the ease of the first leg.
  void MoveToPos(Vec2 target, float time, int ease, float rate);
  void StartToShake();
  /// Stops the idling and shows the face; returns how long the turn takes.
  float TurnCard(bool isSelect);
  /// The turn of the card that the player picked, with its sound and sparkle.
  void Select();
  /// Turns the card as one that was not picked.
  void test() { TurnCard(false); }

 private:
  /// The idle clips: four shakes, then the plain one.
  static constexpr std::array<std::string_view, 5> aniShakeName = {
      "UIeffect_Card_Animation_DL", "UIeffect_Card_Animation_DR", "UIeffect_Card_Animation_UL",
      "UIeffect_Card_Animation_UR", "UIeffect_Card_Animation_stand"};

  void Bind(Binder& bind) override;
  void LoopShake();
  void Play(std::string_view clip);

  Ref<Animator> aniCard;
  Ref<Node> nodeBgFront, nodeProp, particle;
  Timer timer;
};

}  // namespace tovik
