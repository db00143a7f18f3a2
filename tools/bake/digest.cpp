/*
 * Shortens a SHA-256 hash to its first 16 of 32 bytes, written as 32 lower-case hex digits.
 */
#include "tools/bake/digest.h"

#include <fmt/format.h>
#include <openssl/sha.h>

namespace tovik::bake {

std::string Digest(std::string_view bytes) {
  std::array<unsigned char, SHA256_DIGEST_LENGTH> digest;
  SHA256(reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size(), digest.data());
  return fmt::format("{:02x}", fmt::join(std::span(digest).first(digest.size() / 2), ""));
}

}  // namespace tovik::bake
