#pragma once

#include <string_view>
#include <vector>

#include "framework/views/view_component.h"

namespace tovik {

class GoalRow;
class Image;
class Text;
struct LevelGoal;

/// The banner with the goals that slides across a level before play begins, perhaps with an offer of extra moves for a
/// video. Each run ends with one "NOTICE_STAET_ANI_FINISH", whose body is the grant (a map of prop id to count) if any.
class GameStartAnimationWindow final : public ViewComponent {
 public:
  /// None unless the level's intro is showing.
  static Ref<GameStartAnimationWindow> Instance() { return instance; }

  /// Shows it with the banner still out of sight, and calls `Init` a moment later.
  void Open(const std::vector<LevelGoal>& levelGoals);
  /// Starts the animation, or starts it again.
  void Init(const Args& args = {}) override;

 private:
  void Bind(Binder& bind) override;
  void OnEnable() override { instance = this; }
  void OnDisable() override;

  Routine Run(int waitAdTime);
  Routine SlideOut();
  void Park();
  void Halt();
  void OnClickCloseBtn();
  void OnClickAdsBtn();
  /// The video's answers: watched, failed, closed early. Each starts play at once, the first with the extra moves.
  void OnPlayAdSuccess();
  void OnPlayAdFail();
  void OnPlayAdClose();

  static inline Ref<GameStartAnimationWindow> instance;

  Ref<Node> adObj, startObj;
  Ref<Text> movesText, movesBtnText;
  Ref<Image> StartAnimationImage;
  Ref<GoalRow> goals;
  Ref<Animator> tovikAnimation;
  float inTime = 0.6f, outTime = 0.6f;

  Timer startDelay;
  int addMovesCount = 0;
  /// The offer has been answered or has run out.
  bool isClickAd = false;
};

}  // namespace tovik
