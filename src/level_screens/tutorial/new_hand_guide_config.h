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
  enum class TipType { NormalType, ForceType };
  /// The small arrows come first, then the big ones; each points its way.
  enum class ArrowType { SmallToLeft, SmallToRight, SmallToUp, SmallToDown, BigToLeft, BigToRight, BigToUp, BigToDown };
  enum class ArrowDirection { ToLeft, ToRight, ToUp, ToDown };
  enum class ArrowFollowType { None, Goal, Slot, BtnTip };
  enum class GuideTwiceEvent { None, CollectGoal, FallFinish };

  static ArrowDirection DirectionOf(ArrowType type) { return static_cast<ArrowDirection>(static_cast<int>(type) % 4); }
  static bool IsBig(ArrowType type) { return type >= ArrowType::BigToLeft; }
  /// Of the picture, which points down.
  static float RotationOf(ArrowType type);

  struct Arrow {
    ArrowType type = ArrowType::BigToDown;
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
  /// Only a tap on what is highlighted ends it.
  bool IsForced() const { return tipType == TipType::ForceType; }

  GuideType guideType = GuideType::Normal;
  TipType tipType = TipType::NormalType;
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
