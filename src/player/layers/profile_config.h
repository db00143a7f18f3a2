#pragma once

#include <functional>
#include <string>

#include "engine/core/callback.h"
#include "engine/core/json.h"

namespace tovik {

/// What the server says about the player at each visit to the hall: the groups the player is in, and the versions of
/// the tables that can be downloaded. A download replaces a table only if it has the table's shape.
class ProfileConfig {
 public:
  using Failure = std::function<void(const std::string& text)>;
  /// Starts fetching the advertising reward table from an address; `onDone` runs once the table is in place.
  using AdTableDownload = std::function<void(const std::string& url, std::function<void()> onDone)>;

  /// Asks, and hands each reply to `handler` for as long as `owner` exists. For the home page.
  static void Refresh(Owner owner, std::function<void(const Json& reply)> handler);
  /// The same, keeping the last reply in `lastReply` and applying it with `Down` and `FailPack`.
  static void Refresh(Owner owner, Json& lastReply);
  /// A step whose keys the reply lacks is left out. A new advertising table is fetched through `down`.
  static void Apply(const Json& reply, const AdTableDownload& down);
  static void Apply(const Json& reply);

  /// Fetches the advertising reward table into "ads_config". A failure is told to `onFail`, and leaves the table and
  /// its version as they were; the download goes on after the hall has gone.
  static void Down(const std::string& url, Failure onFail, std::function<void()> onDone);
  /// Records a failed download; the next visit to the hall tries again.
  static void FailPack(const std::string& text);
};

}  // namespace tovik
