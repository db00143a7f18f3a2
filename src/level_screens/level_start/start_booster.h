#pragma once

#include "engine/scene/component.h"

namespace tovik {

class CountDownTimer;
class Text;
class Toggle;

/// One of the three boosters that can be taken into a level: its toggle and its stock. While timed ones are in stock
/// it shows those, with the time until the next runs out.
class StartBooster final : public Component {
 public:
  /// An ordinary or a timed one is in stock.
  bool IsOwned() const;
  /// A locked one shows a padlock and cannot be chosen.
  void SetLocked(bool locked);
  void SetFreeItem();
  /// Draws the eye to it.
  void Pulse();

  int propId = 0;
  Ref<Toggle> toggle;

 private:
  void Bind(Binder& bind) override;
  /// 0 for the rocket, 1 for the bomb, 2 for the disco ball.
  int Index() const;
  int TimedPropId() const;

  Ref<Node> lockedLook, unlockedLook, freeNode, countNode, freeCountNode;
  Ref<Text> countLabel, freeCountLabel;
  Ref<CountDownTimer> freeCountDown;
};

}  // namespace tovik
