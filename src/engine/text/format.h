#pragma once

#include <concepts>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <variant>

namespace tovik {

/// A text or a number to be put into a pattern.
struct FormatArgument {
  FormatArgument(std::integral auto number) : value(static_cast<int64_t>(number)) {}
  FormatArgument(std::floating_point auto number) : value(static_cast<double>(number)) {}
  FormatArgument(const std::convertible_to<std::string_view> auto& text) : value(std::string_view(text)) {}

  std::variant<int64_t, double, std::string_view> value;
};

std::string FormatList(std::string_view pattern, std::initializer_list<FormatArgument> arguments);

/// Fills in a pattern from the word table: `{0}`, `{1:D2}` or `{1:00}` (at least two digits), `{2:N0}` (thousands
/// apart), `{3:F1}` (one decimal); `{{` and `}}` are braces. Anything else, such as a place without an argument, stays
/// as it is written.
template <class... Args>
std::string Format(std::string_view pattern, const Args&... arguments) {
  return FormatList(pattern, {FormatArgument(arguments)...});
}

}  // namespace tovik
