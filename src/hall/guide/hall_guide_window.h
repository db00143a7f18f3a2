#pragma once

#include "framework/views/base_window.h"

namespace tovik {

class Animator;
class Canvas;
class Text;

/// Introduces a feature: darkens the hall, lifts one node out of the dark and points at it. Opened with the feature's
/// key and that node; closes on NOTICE_GUIDE_FINISH.
class HallGuideWindow final : public BaseWindow {
 public:
  static constexpr std::string_view resourceFile = "prefabs/hall_prefabs/hall_home_guide_window";

 private:
  struct Speech;

  void Bind(Binder& bind) override;
  void OnShow(const Args& args) override;
  void OnClose() override;

  void Highlight();
  void LowerTarget();
  void PointFromBelow();
  void PointFromAbove();
  void IntroduceBoosters();
  void OnAllStarsLanded();
  /// Tovik slides in to say something, at this height in the window.
  void Speak(const Speech& speech, float y);
  float TargetY() const { return maskNode->LocalPosition().y; }

  Ref<Canvas> canvas;
  Ref<Node> maskNode, ringButton, maskBtn, hand, normalArrow, frame, smallArrow;
  Ref<Animator> tovikAnimation;
  Ref<Text> guideText;

  std::string key;
  Ref<Node> target;
  int level = 0;
};

}  // namespace tovik
