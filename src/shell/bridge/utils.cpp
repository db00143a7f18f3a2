/*
 * Wraps the engine's Base64 and URL coding for the bridge. The Base64 calls work only for UTF-8
 * and otherwise hand the text back unchanged; despite their names, utf8Encode and utf8Decode do
 * URL coding.
 */
#include "shell/bridge/utils.h"

#include "engine/text/encoding.h"

namespace tovik {
namespace {

bool IsUtf8(std::string_view codePage) {
  std::string name(codePage);
  // Taken as unsigned char because tolower is undefined for negative values.
  std::ranges::transform(name, name.begin(), [](unsigned char letter) { return std::tolower(letter); });
  return name.empty() || name == "utf-8" || name == "utf8";
}

/// Whether the bytes are well-formed UTF-8.
bool IsText(std::string_view bytes) {
  for (size_t at = 0; at < bytes.size();) {
    const auto lead = static_cast<unsigned char>(bytes[at]);
    // The lead byte's top bits give the length: 0xE4 shifted right by 4 is 0xE, so three bytes. A
    // length of 0 marks a byte that cannot begin a character.
    const size_t length = lead < 0x80           ? 1
                          : (lead >> 5) == 0x6  ? 2
                          : (lead >> 4) == 0xe  ? 3
                          : (lead >> 3) == 0x1e ? 4
                                                : 0;
    if (length == 0 || at + length > bytes.size()) return false;
    for (size_t next = 1; next < length; ++next) {
      // Each following byte must have the form 10xxxxxx.
      if ((static_cast<unsigned char>(bytes[at + next]) & 0xc0) != 0x80) return false;
    }
    at += length;
  }
  return true;
}

}  // namespace

std::string Utils::base64Decode(std::string_view codePage, std::string_view text) {
  std::string bytes = Base64Decode(text);
  // The caller gets the input back, not an error, when the decoded bytes fail the check.
  return IsUtf8(codePage) && IsText(bytes) ? bytes : std::string(text);
}

std::string Utils::utf8Decode(std::string_view text) { return UrlDecode(text); }

std::string Utils::base64Encode(std::string_view codePage, std::string_view text) {
  return IsUtf8(codePage) ? Base64Encode(text) : std::string(text);
}

std::string Utils::utf8Encode(std::string_view text) { return UrlEncode(text); }

}  // namespace tovik
