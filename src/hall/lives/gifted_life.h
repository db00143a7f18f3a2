#pragma once

#include <string>

#include "engine/core/json.h"
#include "engine/core/math.h"

namespace tovik {

/// An entry of the inbox of gifted lives, `UserInfoModel::LiveList`.
class GiftedLife {
 public:
  explicit GiftedLife(Json entry) : entry(std::move(entry)) {}

  /// Takes the entry at `index` out of the inbox, reports it and saves. `place` is added to the giver in that report.
  static void Remove(int index, std::string_view place = {});
  /// The player gets a life and the entry at `index` leaves the inbox; at full lives a toast says so and nothing
  /// changes. Whether it was collected.
  static bool Collect(int index);
  /// Once the list shows the collect: a life flies from `heartPosition` to the top bar.
  static void SendCollected(Vec3 heartPosition);

  /// The team member, or else the prize that it was part of. A name is plain text, never markup.
  std::string Giver() const;
  std::string Message() const;

 private:
  std::string Type() const { return entry.GetString("type"); }
  /// Empty for the kinds of prize that analytics do not name.
  std::string ReportedGiver() const;

  Json entry;
};

}  // namespace tovik
