#pragma once

#include "engine/core/callback.h"
#include "engine/core/json.h"

namespace tovik {

/// What the server says about the player at each visit to the hall: the groups the player is in, and the versions of
/// the tables that can be downloaded. A download replaces a table only if it has the table's shape.
class ProfileConfig {
 public:
  /// Asks, and applies the replies for as long as `owner` exists, keeping the last in `lastReply`. For the home page.
  static void Refresh(Owner owner, Json& lastReply);
  /// A step whose keys the reply lacks is left out.
  static void Apply(const Json& reply);
};

}  // namespace tovik
