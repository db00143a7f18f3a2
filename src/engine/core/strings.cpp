/*
 * Text helpers for trimming, splitting, replacing and parsing. Trim, Split and LastSegment return
 * views into the caller's text, which must outlive them.
 */
#include "engine/core/strings.h"

#include <charconv>
#include <cmath>

namespace tovik {
namespace {

template <class T>
std::optional<T> FromChars(std::string_view text) {
  T value{};
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // The whole text must be used up, so "12px" gives nothing, as do empty text and a value out of
  // range.
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

}  // namespace

std::string ToLower(std::string_view text) {
  std::string result(text);
  for (char& c : result) {
    // Only ASCII letters change; the bytes of other UTF-8 characters pass through.
    if (c >= 'A' && c <= 'Z') c += 'a' - 'A';
  }
  return result;
}

std::string_view Trim(std::string_view text) {
  constexpr std::string_view kSpace = " \t\r\n";
  const size_t first = text.find_first_not_of(kSpace);
  if (first == text.npos) return {};
  return text.substr(first, text.find_last_not_of(kSpace) - first + 1);
}

std::vector<std::string_view> Split(std::string_view text, std::string_view separators) {
  std::vector<std::string_view> pieces;
  for (size_t start = 0; start < text.size();) {
    const size_t end = std::min(text.find_first_of(separators, start), text.size());
    // Pieces that are blank after trimming are dropped: "a, ,b" split at commas gives "a" and "b".
    if (const std::string_view piece = Trim(text.substr(start, end - start)); !piece.empty()) pieces.push_back(piece);
    start = end + 1;
  }
  return pieces;
}

std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to) {
  std::string result;
  // An empty pattern would match forever, so it is skipped. Inserted text is not searched again.
  for (size_t at; !from.empty() && (at = text.find(from)) != text.npos; text.remove_prefix(at + from.size())) {
    result.append(text.substr(0, at)).append(to);
  }
  return result.append(text);
}

// Without a slash, rfind gives npos, and adding 1 wraps to 0, so the whole path is returned.
std::string_view LastSegment(std::string_view path) { return path.substr(path.rfind('/') + 1); }

std::optional<int64_t> ToInteger(std::string_view text) { return FromChars<int64_t>(text); }

std::optional<double> ToNumber(std::string_view text) {
  const std::optional<double> value = FromChars<double>(text);
  // from_chars also accepts "inf" and "nan", which are refused here.
  return value && std::isfinite(*value) ? value : std::nullopt;
}

}  // namespace tovik
