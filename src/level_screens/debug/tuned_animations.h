#pragma once

#include <span>
#include <string_view>
#include <vector>

namespace tovik {

/// An entry of a tuning dictionary: its key, and the value the animations read.
struct TunedValue {
  std::string_view key;
  float* value = nullptr;
};

struct TunedAnimation {
  std::string_view group, name;
  /// The dictionary, in its order.
  std::vector<TunedValue> values;
};

/// What `AniAdjustTool` offers, with the animations of a group together.
std::span<const TunedAnimation> TunedAnimations();

}  // namespace tovik
