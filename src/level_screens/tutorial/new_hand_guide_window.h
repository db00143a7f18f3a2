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
/// while a step is on screen. A step other than one on a prop lifts the board's items above the dark backdrop, each
/// under its cover but those that the step shows. A forced tap is a real move. Whatever the steps say, the player is
/// never left stuck.
class NewHandGuidewindow final : public ViewComponent {
 public:
  /// Of the step shown last.
  int NowGuideIndex() const { return nowGuideIndex; }
  /// A step on a prop is on screen.
  bool ShowsPropStep() const;
  bool ShowsForcedStep() const;

  /// A tap while a step is up: on the board or the backdrop, or (`useProp`) on a prop's button in a step that only
  /// tells of the prop.
  void OnTouchEnd(bool useProp);
  /// The player has taken the prop that a forced step asks for: the board comes up under the veil, and the next step
  /// shows where to use it.
  void UseHammer();

 private:
  void Bind(Binder& bind) override;
  void OnFirstFrame() override;

  /// The steps of the level, afresh.
  void EditConfig();
  /// The counts on the buttons of the four props.
  void SetPropCount();
  void OpenGuideWindow();
  bool CanBeDone(const NewHandGuideConfig& step) const;
  void ShowConfig(int config);
  void ResetWindow();
  void CloseGuide(bool needBi);
  void End();

  /// Every item above the backdrop, each covered unless it is of the step's bright kind.
  void RaiseItems(const NewHandGuideConfig& step);
  void LowerItems();
  /// What an accepted tap does to what the step lifted: back under the veil's layer, and the prop view's panel back.
  void ReturnItems();

  bool CanPlay(Ref<Slot> cell) const;
  void PlayForcedTap(Ref<Slot> cell, bool useProp);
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
  /// What the step lifted above the backdrop.
  std::vector<ShapeLease> items;
  /// Runs between a forced tap and the next step.
  Timer waiting;
  /// Keeps the falls of the forced tap from freeing input until the next step.
  MoveHold input;
};

}  // namespace tovik
