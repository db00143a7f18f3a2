/*
 * Picks the oldest fault ordered for a name, counts it down, and forgets it once it is used up.
 */
#include "server/core/faults.h"

namespace tovik::server {

Fault Faults::Take(const std::string& name) {
  const auto [first, last] = pending.equal_range(pending.contains(name) ? name : "*");
  if (first == last) return {};
  Fault fault = first->second;
  if (fault.times != Fault::kAlways && --first->second.times <= 0) pending.erase(first);
  return fault;
}

}  // namespace tovik::server
