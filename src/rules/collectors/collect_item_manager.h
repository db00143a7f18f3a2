#pragma once

namespace tovik {

/// The blasters and firecrackers of the running level. TODO(rules/collectors): there are none yet.
class CollectItemManager {
 public:
  /// A collector is full and has not acted yet.
  static bool IsCollecting() { return false; }
};

}  // namespace tovik
