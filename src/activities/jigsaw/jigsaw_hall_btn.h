#pragma once

#include "framework/views/view_component.h"
#include "hall/flights/count_fly_in.h"

namespace tovik {

class Animator;
class CountDownTimer;
class Drawable;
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

 private:
  void Bind(Binder& bind) override;
  void OnCreate() override;
  void OnDestroy() override;
  void OnUpdate() override;

  /// Shows the countdown, the icon and the red point; the first call also lays the button out.
  void Init(const Args& args = {}) override;
  /// Exact days from the start of the cycle, whatever the local midnight.
  int64_t GetEndTime() const;
  /// The red point, for a piece whose brushes are all in.
  void ShowFullPiece();
  /// The red point, also for a picture whose pieces are all revealed.
  void SetRedTip();
  void PlayIconClip();
  void PlayCollectAni();
  void MoveComplete();
  void TryShowGuide();
  void TryShowPuzzleWindow();
  void OnClickBtn();

  JigsawModel* _jigsawModel = nullptr;
  bool _canShowWindow = false, isGuide = false, isLaidOut = false;
  Ref<CountDownTimer> countDown;
  Ref<Animator> ani;
  Ref<Node> redPoint, collectNode, partObj, startTrans, midTrans, endTrans;
  Ref<Drawable> collect_icon;
  Ref<Text> collect_text;
  /// How the brushes fly in.
  CountFlyIn flyIn;
};

}  // namespace tovik
