#pragma once

#include "engine/engine.h"
#include "player/props/prop_info.h"

namespace tovik {

class AudioSource;

/// The turning wheel with its lights and its sounds. It always stops on its first prize.
class PrizeWheel final : public Component {
 public:
  /// Puts the prizes on the wheel, which turns slowly. Places without a prize stay empty.
  void Fill(const std::vector<PropInfo>& prizes);
  void Spin(Action onStopped);

 private:
  void Bind(Binder& bind) override;
  void OnCreate() override;

  void ShowPrize(size_t place, const PropInfo& prize);
  void Blink();
  void SlowDown();
  /// Ends the loop that is playing, and then plays this sound once or starts it as the loop; an empty name only ends.
  void ReplaceNowSound(std::string_view name, bool loop);

  Ref<Animator> ani;
  Ref<AudioSource> bgMusic;
  std::vector<Ref<Node>> propNodeList, infiniteImages, pieces, lightList;
  float lightChangeTime = 1.5f, startSpeed = 0.5f, maxSpeed = 1, speedChangeTime = 2, duration = 2;

  Action onRotateAniFinish;
  Timer blinking;
  bool isSingle = true;
  /// Which of the stop animations ends the spin; -1 while it turns.
  int endIndex = -1;
};

}  // namespace tovik
