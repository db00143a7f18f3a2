#pragma once

#include "tools/bake/files.h"

namespace tovik::bake {

struct ContactSheetStyle {
  float zoom = 1.5f;
  /// Leaves out the sprites whose name does not contain this.
  std::string only;
  bool light = false;
};

/// A PNG picture of the sprites of `sheets`, each over its name. Large sprites are shown smaller.
std::string DrawContactSheet(const std::vector<Path>& sheets, const ContactSheetStyle& style);

}  // namespace tovik::bake
