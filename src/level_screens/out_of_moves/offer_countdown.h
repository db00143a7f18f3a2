#pragma once

#include "engine/engine.h"

namespace tovik {

class Text;

/// The seconds that a player has to think over an offer to play on, if the player's layer limits them.
class OfferCountdown final : public Component {
 public:
  /// `onTimeUp` is called only if the layer also lets the offer lapse. `failures` is for the analytics.
  void Start(int failures, Action onTimeUp);
  /// Also hides it.
  void Cancel();
  bool IsConfigured() const { return hasCountDown; }
  /// Records which button answered the offer.
  void Report(std::string_view button) const;

 private:
  void Bind(Binder& bind) override;

  Ref<Text> label;
  Timer timer;
  int countDownSecond = 0, failTimes = 0;
  bool hasCountDown = false, isCloseWindow = false;
};

}  // namespace tovik
