#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/strings.h"

namespace tovik {

/// A line of the testers' console, split at every single space, and what its command answers.
struct GmLine {
  explicit GmLine(std::string_view text) : text(text) {
    for (size_t end = 0; end != text.npos; text.remove_prefix(end == text.npos ? 0 : end + 1)) {
      end = text.find(' ');
      arguments.emplace_back(text.substr(0, end));
    }
    command = arguments.front();
    arguments.erase(arguments.begin());
  }

  size_t Count() const { return arguments.size(); }
  std::string Text(size_t index, std::string_view fallback = "") const {
    return std::string(index < Count() ? arguments[index] : fallback);
  }
  /// `fallback` stands for a missing argument only.
  std::optional<int> Whole(size_t index, std::string_view fallback = "") const {
    const std::optional<int64_t> number = ToInteger(Text(index, fallback));
    return number && std::in_range<int>(*number) ? std::optional<int>(*number) : std::nullopt;
  }
  std::optional<float> Number(size_t index) const { return ToNumber(Text(index)); }

  std::string text, command;
  std::vector<std::string> arguments;
  std::optional<std::string> status;
};

}  // namespace tovik
