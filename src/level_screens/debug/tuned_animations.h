#pragma once

#include <span>
#include <string_view>
#include <vector>

namespace tovik {

struct TunedValue {
  /// May begin with a namespace.
  std::string_view key;
  float* value = nullptr;
};

struct TunedAnimation {
  std::string_view group, name;
  std::vector<TunedValue> values;
};

/// What `AniAdjustTool` offers, with the animations of a group together.
std::span<const TunedAnimation> TunedAnimations();

}  // namespace tovik
