#pragma once

#include "engine/core/json.h"

namespace tovik {

/// The texts of the in-level tutorials, by the "tipText" keys of the levels.
class Guide {
 public:
  /// Takes the downloaded table if there is a sound one, else the shipped.
  static void Init();
  static const Json& Data();
  static void SetData(Json table);
};

}  // namespace tovik
