#pragma once

#include "framework/views/view_component.h"

namespace tovik {

class Animator;
class CountDownTimer;
class JigsawModel;
class Text;

/// The jigsaw on the home page. It starts and ends the cycles, counts down, flies in the brushes of a won level, and
/// opens the puzzle by itself once a piece is full.
class JigsawHallBtn final : public ViewComponent {
 public:
  /// The live button, if the home page has one.
  static inline Ref<JigsawHallBtn> Instance;

  /// Applies the cycle's rules and shows their outcome.
  void OnBackHall();

  // How the brushes fly in; the template may tune them.
  float start_Y_offset = 1, start_Y_time = 0.3f, start_scale = 0.5f, start_scale_time = 0.3f, start_alpha = 0.5f,
        start_alpha_time = 0.3f;
  float mid_wait_time = 0.5f, mid_scale_Y1 = 0.7f, mid_scale_Y1_time = 0.1f, mid_scale_Y2 = 1, mid_scale_Y2_time = 0.1f;
  float duration = 0.4f, scale_Y1 = 0.7f, scale_Y1_time = 0.05f, scale_Y2 = 1, scale_Y2_time = 0.05f, scale_X1 = 0.7f,
        scale_X1_time = 0.1f, scale_X2 = 0.7f, scale_X2_time = 0.1f;

 private:
  void Bind(Binder& bind) override;
  void OnCreate() override;
  void OnDestroy() override;
  void OnUpdate() override;

  void ShowState();
  void SetRedTip();
  void PlayIconClip();
  void PlayCollectAni();
  void MoveToTarget();
  void MoveComplete();
  void TryShowGuide();
  void TryShowPuzzleWindow();
  void OnClickBtn();

  JigsawModel* _jigsawModel = nullptr;
  bool _canShowWindow = false, isGuide = false;
  Ref<CountDownTimer> countDown;
  Ref<Animator> ani;
  Ref<Node> redPoint, collectNode, partObj, startTrans, midTrans, endTrans;
  Ref<Text> collect_text;
};

}  // namespace tovik
