#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace tovik {

/// Opens links in the desktop's browser.
class Browser {
 public:
  /// Returns false, and does nothing, for anything but an http or https address. No shell sees the address.
  static bool Open(std::string_view url);
  /// Off by default, so that a run without a window only records what it was asked to open.
  static void SetLaunching(bool launching);
  static const std::vector<std::string>& Opened();
};

}  // namespace tovik
