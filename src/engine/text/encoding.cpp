/*
 * Converts bytes to and from Base64 with OpenSSL's block functions, and texts to and from the form
 * used in web addresses. The Base64 side sizes its buffers in advance and checks lengths, as the
 * library takes `int` and writes into raw memory.
 */
#include "engine/text/encoding.h"

#include <fmt/core.h>
#include <openssl/evp.h>

#include <algorithm>
#include <charconv>
#include <stdexcept>
#include <utility>

namespace tovik {
namespace {

unsigned char* Bytes(std::string& text) { return reinterpret_cast<unsigned char*>(text.data()); }

}  // namespace

std::string Base64Encode(std::string_view bytes) {
  // Four characters for each started group of three bytes, and one for the zero that the library
  // writes at the end: 4 bytes need 6 / 3 * 4 + 1 = 9. The resize below drops that zero.
  std::string text((bytes.size() + 2) / 3 * 4 + 1, '\0');
  if (!std::in_range<int>(text.size())) throw std::length_error("Too long for Base64");
  text.resize(EVP_EncodeBlock(Bytes(text), reinterpret_cast<const unsigned char*>(bytes.data()),
                              static_cast<int>(bytes.size())));
  return text;
}

std::string Base64Decode(std::string_view text) {
  std::string digits(text);
  std::erase_if(digits, [](unsigned char c) { return std::isspace(c); });
  // The library reads "=" as zero wherever it stands, and counts it in the size.
  const size_t padding = digits.size() - std::min(digits.find('='), digits.size());
  // Padding counts everything from the first "=", so "TQ==" has 2 and passes, while "T=Q=" has 3
  // and fails. For "TQ==" the library reports 3 bytes, and the last resize leaves 1.
  const bool isPadded = digits.size() % 4 == 0 && padding <= 2 && (padding == 0 || digits.back() == '=') &&
                        digits.find('-') == std::string::npos;
  std::string bytes(digits.size() / 4 * 3, '\0');
  if (!isPadded || !std::in_range<int>(digits.size()) ||
      EVP_DecodeBlock(Bytes(bytes), Bytes(digits), static_cast<int>(digits.size())) != std::ssize(bytes)) {
    throw std::invalid_argument("The text is not Base64");
  }
  bytes.resize(bytes.size() - padding);
  return bytes;
}

std::string UrlEncode(std::string_view text) {
  std::string encoded;
  for (const unsigned char byte : text) {
    // The limit keeps a locale from passing bytes above ASCII as letters. A "+" is escaped as %2B,
    // which tells it apart from a blank.
    if ((byte < 0x80 && std::isalnum(byte)) || byte == '-' || byte == '_' || byte == '.') {
      encoded += static_cast<char>(byte);
    } else {
      encoded += byte == ' ' ? "+" : fmt::format("%{:02X}", byte);
    }
  }
  return encoded;
}

std::string UrlDecode(std::string_view text) {
  std::string decoded;
  for (size_t i = 0; i < text.size(); ++i) {
    unsigned char byte = 0;
    const char* digits = text.data() + i + 1;
    // The bound is checked before any digit is read, and both must be used up: "%41" becomes "A",
    // while "%4g" stays. Decoded bytes are not looked at again, so "%2541" gives "%41".
    if (text[i] == '%' && i + 2 < text.size() && std::from_chars(digits, digits + 2, byte, 16).ptr == digits + 2) {
      decoded += static_cast<char>(byte);
      i += 2;
    } else {
      decoded += text[i] == '+' ? ' ' : text[i];
    }
  }
  return decoded;
}

}  // namespace tovik
