#pragma once

#include <span>
#include <string_view>

#include "engine/ui/image.h"

namespace tovik {

/// The pictures that teams go by.
class TeamBadge {
 public:
  static constexpr char kDefault[] = "social";

  /// What a founder can choose from, in the picker's order; the default is not among them.
  static std::span<const std::string_view> Choices();
  /// `name` may come from another player: any but a known one shows the default.
  static void Show(Ref<Image> image, std::string_view name);
};

}  // namespace tovik
