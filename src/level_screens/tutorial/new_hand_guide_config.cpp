/*
 * Turns the JSON of a tutorial step into typed fields. Numbers outside an enumeration fall back to
 * a chosen default, and the arrows are gathered from parallel lists that share an index, except
 * for the start offsets.
 */
#include "level_screens/tutorial/new_hand_guide_config.h"

#include "level_screens/props/level_props.h"

namespace tovik {
namespace {

using Config = NewHandGuideConfig;

constexpr int kMostArrows = 16;

// Works only for enumerations that run from 0 to `last` without gaps; -1 or `last` + 1 gives
// `otherwise`.
template <class E>
E InRange(int value, E last, E otherwise) {
  return value >= 0 && value <= static_cast<int>(last) ? static_cast<E>(value) : otherwise;
}

std::vector<Config::Arrow> ReadArrows(const Json& step) {
  std::vector<Config::Arrow> arrows;
  // The shortest limit wins: a count of 5 with three listed types reads three arrows, and a
  // negative count reads none.
  const int count = std::min({step.GetInt("arrowCount"), step.Find("arrowTypes").Size(), kMostArrows});
  // The start offsets are listed only for the arrows that slide.
  for (int i = 0, sliding = 0; i < count; ++i) {
    Config::Arrow& arrow = arrows.emplace_back();
    arrow.type = InRange(step.GetInt("arrowTypes", i), Config::ArrowType::BigToDown, Config::ArrowType::BigToDown);
    // An arrow without a listed scale keeps the default of its type.
    if (step.Find("arrowScales", i)) arrow.scale = step.GetFloat("arrowScales", i);
    arrow.follows =
        InRange(step.GetInt("arrowFollowTypes", i), Config::ArrowFollowType::BtnTip, Config::ArrowFollowType::None);
    arrow.slot = step.GetInt("arrowSlotTypeIndex", i);
    arrow.offset = {step.GetFloat("arrowPostionXs", i), step.GetFloat("arrowPostionYs", i)};
    arrow.slidesIn = step.GetBool("arrowStartAnimation", i);
    if (!arrow.slidesIn) continue;
    arrow.startOffset = {step.GetFloat("arrowStartPostionXs", sliding), step.GetFloat("arrowStartPostionYs", sliding)};
    // If only arrows 1 and 3 slide, they read start offsets 0 and 1.
    ++sliding;
  }
  return arrows;
}

}  // namespace

// An arrow pointing down is the unturned one; the other directions are turns from it.
float NewHandGuideConfig::RotationOf(ArrowType type) {
  switch (DirectionOf(type)) {
    case ArrowDirection::ToLeft:
      return 270;
    case ArrowDirection::ToRight:
      return 90;
    case ArrowDirection::ToUp:
      return 180;
    case ArrowDirection::ToDown:
      return 0;
  }
  return 0;
}

// The step numbers props from 1 while propIndex starts at 0: propType 3 becomes 2, and both 0 and
// an out-of-range number become 0. A tip that follows no cell gets -1, for which
// GuideOverlay::CellAt returns none.
NewHandGuideConfig::NewHandGuideConfig(const Json& step)
    : guideType(InRange(step.GetInt("guideType"), GuideType::Props, GuideType::Hinders)),
      tipType(step.GetInt("tipType") == 1 ? TipType::ForceType : TipType::NormalType),
      nextGuideEvent(InRange(step.GetInt("nextGuideEvent"), GuideTwiceEvent::FallFinish, GuideTwiceEvent::None)),
      propIndex(std::max(InRange<int>(step.GetInt("propType"), LevelProp::Count, 0) - 1, 0)),
      highLightSlots(step.GetInts("highLightSlots")),
      highLightHinder(step.GetInt("highLightHinder")),
      highLightGoal(step.GetBool("highLightGoal")),
      highLightTovik(step.GetBool("highLightTovik")),
      highLightStep(step.GetBool("highLightStep")),
      tipText(step.GetString("tipText")),
      tipPosY(step.GetFloat("tipPosY")),
      tipFollowSlotPos(step.GetInt("tipFollowType") == 1 ? step.GetInt("tipFollowSlotPos") : -1),
      handActive(step.GetBool("handActive")),
      handSlotPos(step.GetInt("handSlotPos")),
      arrows(step.GetBool("arrowActive") ? ReadArrows(step) : std::vector<Arrow>()) {}

}  // namespace tovik
