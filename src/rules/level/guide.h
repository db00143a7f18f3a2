#pragma once

#include "engine/core/json.h"

namespace tovik {

/// The texts of the in-level tutorials, by the "tipText" keys of the levels.
class Guide {
 public:
  /// Takes the downloaded table if there is a sound one, else the shipped.
  static void Init();
  static const Json& Data();
  /// Replaces the table, as a newly downloaded one does.
  static void Data(Json table);
};

}  // namespace tovik
