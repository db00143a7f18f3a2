#pragma once

#include <vector>

#include "board/core/slot.h"
#include "framework/views/view_component.h"
#include "level_screens/tutorial/new_hand_guide_config.h"

namespace tovik {

class GameLevelScene;
class GamePropView;
class GuideOverlay;

/// Leads through the steps of a level's tutorial, from the moment the scene first shows it. Its node is active exactly
/// while a step is on screen. A forced tap is a real move. Whatever the steps say, the player is never left stuck.
class NewHandGuidewindow final : public ViewComponent {
 public:
  /// Of the step shown last.
  int NowGuideIndex() const { return nowGuideIndex; }

 private:
  void Bind(Binder& bind) override;
  void OnFirstFrame() override;

  void OpenGuideWindow();
  bool CanBeDone(const NewHandGuideConfig& step) const;
  void ShowStep(NewHandGuideConfig& step);
  void CloseGuide(bool needBi);
  void End();

  void OnTouchEnd();
  void OnPropButton();
  bool CanPlay(Ref<Slot> cell) const;
  void PlayForcedTap(Ref<Slot> cell);
  void WaitForNextStep();

  const NewHandGuideConfig& NowConfig() const { return configs.at(nowGuideIndex); }
  bool IsInPropMode() const;
  std::string StepName() const;

  Ref<GameLevelScene> game;
  Ref<GamePropView> prop;
  Ref<GuideOverlay> overlay;
  std::vector<NewHandGuideConfig> configs;
  int nowGuideIndex = -1;
  int shownInFrame = 0;
  /// Runs between a forced tap and the next step.
  Timer waiting;
  /// Keeps the falls of the forced tap from freeing input until the next step.
  MoveHold input;
};

}  // namespace tovik
