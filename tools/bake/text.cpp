/*
 * Lowers, splits, parses and digests text without any shared state.
 */
#include "tools/bake/text.h"

#include <fmt/format.h>
#include <openssl/sha.h>

#include <charconv>

namespace tovik::bake {

std::string LowerCase(std::string text) {
  // std::tolower is undefined for negative values, which a plain char may hold.
  for (char& letter : text) letter = static_cast<char>(std::tolower(static_cast<unsigned char>(letter)));
  return text;
}

std::vector<std::string> Tokens(std::string_view text, std::string_view separators) {
  std::vector<std::string> tokens;
  for (size_t start = text.find_first_not_of(separators); start != text.npos;) {
    const size_t end = text.find_first_of(separators, start);
    // For the last token `end` is npos; substr then stops at the end of the text, and the next
    // search returns npos and ends the loop.
    tokens.emplace_back(text.substr(start, end - start));
    start = text.find_first_not_of(separators, end);
  }
  return tokens;
}

std::optional<float> ToNumber(std::string_view text) {
  // std::from_chars takes a minus sign but no plus.
  if (text.starts_with('+')) text.remove_prefix(1);
  float number = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
  // "3x" fails because parsing stops early, "inf" because it is not finite.
  if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(number)) return std::nullopt;
  return number;
}

std::string Digest(std::string_view bytes) {
  std::array<unsigned char, SHA256_DIGEST_LENGTH> digest;
  SHA256(reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size(), digest.data());
  // Half of the 32 bytes, written as 32 digits.
  return fmt::format("{:02x}", fmt::join(std::span(digest).first(digest.size() / 2), ""));
}

}  // namespace tovik::bake
