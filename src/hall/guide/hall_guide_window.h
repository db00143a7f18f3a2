#pragma once

#include <array>

#include "engine/animation/tween.h"
#include "framework/views/base_window.h"

namespace tovik {

class Animator;
class Canvas;
class Text;

/// Introduces a feature: darkens the hall, lifts one node out of the dark and points at it, with a hand from below or
/// with one of six frames in which Tovik points with a small arrow and says something. Opened with the feature's key
/// and that node; closes on NOTICE_GUIDE_FINISH. Its show animation is none, so `tweener` holds the small arrow's loop.
class HallGuideWindow final : public BaseWindow {
 public:
  static constexpr std::string_view resourceFile = "prefabs/hall_prefabs/hall_home_guide_window";

 private:
  void Bind(Binder& bind) override;
  void OnShow(const Args& args) override;
  void OnClose() override;

  void Highlight();
  void LowerTarget();
  /// Shows the pointer under the target, as far below it as a hand points from.
  void ShowAtTarget(Ref<Node> pointer);
  void IntroduceBoosters();
  void OnAllStarsLanded();
  /// Frame `index` slides in to the height `y` of the window, its small arrow swinging from `arrowEnd` to
  /// `arrowStart` and back, at the target's x.
  void PlayFrame(size_t index, float y, float arrowEnd, float arrowStart);
  static constexpr std::array<const char*, 2> aniNam = {"Animation_Tovik_Guide_01", "Animation_Tovik_Guide_02"};

  float TargetY() const { return maskNode->LocalPosition().y; }
  /// A small arrow's heights count from the ring's lower edge, so that it points at the ring from outside.
  float RingBottom() const { return TargetY() - maskNode->Size().y / 2; }

  Ref<Canvas> canvas;
  Ref<Node> maskNode, ringButton, maskBtn;
  /// The hall's own input mask, which waits for the tap while the guide shows.
  Ref<Node> homeMaskNode;
  // What points: two hands, four frames' words, and the arrow with its text.
  Ref<Node> openMilestoneChest, openStarChest, collectStarChest, selectProp, monthActivityBtn, monthActivityWindow;
  Ref<Node> normalObj, normalArrow, guideBubble;
  Ref<Text> guideText;
  /// Six frames, each with Tovik and a small arrow.
  std::vector<Ref<Node>> frameAni, smallArrows;
  std::vector<Ref<Animator>> tovikAnimation;

  /// The feature of this opening, the node pointed at, and the level it was opened at.
  std::string data;
  Ref<Node> obj;
  int level = 0;
  /// The frame's slide to its place.
  Tween tween;
};

}  // namespace tovik
