#pragma once

#include <string>
#include <vector>

#include "engine/core/json.h"
#include "engine/core/math.h"

namespace tovik {

/// One step of a level's tutorial; see docs/levels.md. A missing key takes a default. Cell indexes are as the document
/// gives them, so they may lie outside the board.
struct NewHandGuideConfig {
  enum class GuideType { Normal, UseCubes, MixCubes, Props, Hinders };
  enum class ArrowFollowType { None, Goal, Slot, BtnTip };
  enum class GuideTwiceEvent { None, CollectGoal, FallFinish };

  struct Arrow {
    bool isBig = false;
    /// The picture points down.
    float rotation = 0;
    float scale = 1;
    ArrowFollowType follows = ArrowFollowType::None;
    int slot = -1;
    /// From what it follows.
    Vec2 offset;
    bool slidesIn = false;
    Vec2 startOffset;
  };

  explicit NewHandGuideConfig(const Json& step);

  /// It shows a prop's button rather than cells.
  bool IsPropButtonStep() const { return guideType == GuideType::Props && highLightSlots.empty(); }

  GuideType guideType = GuideType::Normal;
  /// Only a tap on what is highlighted ends it.
  bool isForced = false;
  GuideTwiceEvent nextGuideEvent = GuideTwiceEvent::None;
  /// Of `kLevelProps`.
  int propIndex = 0;

  std::vector<int> highLightSlots;
  /// Every item of this type bit stays bright.
  int highLightHinder = 0;
  bool highLightGoal = false, highLightTovik = false, highLightStep = false;

  std::string tipText;
  float tipPosY = 0;
  /// The cell from whose height `tipPosY` counts; -1 for the middle of the screen.
  int tipFollowSlotPos = -1;

  bool handActive = false;
  int handSlotPos = 0;
  std::vector<Arrow> arrows;
};

}  // namespace tovik
