#pragma once

#include "engine/core/callback.h"
#include "engine/core/json.h"

namespace tovik {

/// Asks to join a team, for every button that does, and carries out the answer even if the button has gone by then.
struct TeamJoin {
  /// Tells a player who is below the level at which teams open.
  static bool RequireLevel();

  /// Holds at least "id".
  Json team;
  /// Logs the success, also when the request is left waiting for the leader: before the save is written if
  /// `isLoggedFirst`, else once the team page has been told of the switch.
  Callback<> onAccepted;
  bool isLoggedFirst = false;
  Callback<> onRefused;

  void Send() const;
};

}  // namespace tovik
