#pragma once

#include <span>
#include <string_view>
#include <vector>

#include "rules/constants/collect_ani_config.h"

namespace tovik {

using TunedValue = Const::CollectAniConfig::Tuned;

struct TunedAnimation {
  std::string_view group, name;
  /// The dictionary, in its order.
  std::vector<TunedValue> values;
};

/// What `AniAdjustTool` offers, with the animations of a group together.
std::span<const TunedAnimation> TunedAnimations();

}  // namespace tovik
