#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace tovik {

/// Lowers ASCII letters only.
std::string ToLower(std::string_view text);
std::string_view Trim(std::string_view text);
/// The non-empty, trimmed pieces between any of the `separators`. They point into `text`.
std::vector<std::string_view> Split(std::string_view text, std::string_view separators = " ,\t\r\n");
std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to);
/// What follows the last '/'.
std::string_view LastSegment(std::string_view path);

/// The number that the whole of `text` spells, or none.
std::optional<int64_t> ToInteger(std::string_view text);
std::optional<double> ToNumber(std::string_view text);

struct StringHash {
  using is_transparent = void;
  size_t operator()(std::string_view text) const { return std::hash<std::string_view>()(text); }
};

/// A hash map that can be searched by `string_view`.
template <class T>
using StringMap = std::unordered_map<std::string, T, StringHash, std::equal_to<>>;

}  // namespace tovik
