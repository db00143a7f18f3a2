#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>

#include "engine/core/json.h"

namespace tovik::server {

/// What goes wrong with one answer. The fields combine.
struct Fault {
  static constexpr int kAlways = -1;

  /// Seconds by which the answer is late; later answers overtake it.
  double delay = 0;
  /// The request is carried out, but its answer is lost.
  bool drop = false;
  /// The answer comes twice.
  bool repeat = false;
  /// The request is not carried out, and is answered with this code or HTTP status.
  std::optional<int> refuse;
  /// Edits the answer's "result".
  std::function<void(const Json& result)> garble;
  /// Sent in place of the answer, as it stands.
  std::optional<std::string> text;
  /// The request is carried out, and the socket is closed in place of the answer.
  bool hangUp = false;
  /// How many answers it spoils.
  int times = 1;
};

/// The faults that a test has ordered.
///
///     server.faults.Add("profile_sync", {.delay = 5, .times = Fault::kAlways});
class Faults {
 public:
  /// `name` is a command, a push, the path of a page, or "*" for all that have no fault of their own. Faults for one
  /// name take effect one after another.
  void Add(const std::string& name, Fault fault) { pending.emplace(name, std::move(fault)); }
  void Clear() { pending.clear(); }
  /// The fault for the next answer of that name; a harmless one if there is none.
  Fault Take(const std::string& name);

 private:
  std::multimap<std::string, Fault> pending;
};

}  // namespace tovik::server
