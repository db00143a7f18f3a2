#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace tovik {

/// Runs a line of the testers' console, here or on the server, and returns what to show; none leaves the status line as
/// it is. It does nothing for a player who is not a tester, and a command with wrong arguments changes nothing.
std::optional<std::string> RunGmCommand(std::string_view line);

}  // namespace tovik
