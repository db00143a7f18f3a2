#pragma once

#include <map>

#include "framework/framework.h"
#include "rules/level/level_goal.h"

namespace tovik {

class Layout;
class NoMovesGoalItem;
class StakeTips;

/// What the two offers to play on share: the open goals, the warning of what an exit costs, and the slide by which the
/// content leaves. Each showing accepts one way out.
class OutOfMovesWindow : public BaseWindow {
 protected:
  void Bind(Binder& bind) override;
  /// Lays out the goals of the level. Call it first from an override.
  void Init(const Args& args) override;
  /// Call it first from an override.
  void OnShow(const Args& args) override;
  /// Nothing is left to offer once the level is being left, as a shop that was open then closes: then the window
  /// closes on the next frame and this returns true. An override of `OnShow` asks it before anything else.
  bool CloseIfLevelIsLeft();
  void OnClose() override { RemoveAllLister(); }

  void SlideIn(float seconds, Ease ease);
  /// From now on `IsLeaving`. `then` runs even if the window has closed, but not if it is shown again first, nor once
  /// the level is being left.
  void SlideOut(Action then);
  /// The buttons must do nothing.
  bool IsLeaving() const { return isLeaving; }

  /// Lowers the warning if anything is at stake, and sets `IsWarn` to whether it has.
  void WarnOfLosses();
  /// The records of the first press of the exit.
  void ReportFirstExitPress(int price) const;
  /// Ends the attempt and closes.
  void ExitGame();

  static std::map<int, int> RemainingGoals();

  bool IsWarn = false;

 private:
  /// What is still open of each goal; the pictures stay as `Init` set them.
  void ShowGoals();

  std::vector<Ref<NoMovesGoalItem>> goalItems;
  std::vector<LevelGoal> goalData;
  Ref<Layout> goalLayout;
  Ref<Node> moveContent, pinkBg;
  Ref<StakeTips> stakes;
  /// The row of what an exit costs, within the warning.
  Ref<Node> PanelCrownAndCollect;
  /// Where the warning waits, and where it comes to rest.
  float warningTopY = 800, warningY = 270;
  Tween slide;
  bool isLeaving = false;
};

}  // namespace tovik
