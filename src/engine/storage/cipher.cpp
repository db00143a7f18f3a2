/*
 * Enciphers and deciphers whole texts in memory through OpenSSL's EVP interface. Both public
 * functions go through `Transform`, which differs between them only in the direction it hands to
 * the library. No state outlives a call, and output leaves only after the final step has
 * succeeded.
 */
#include "engine/storage/cipher.h"

#include <openssl/evp.h>

#include <memory>
#include <stdexcept>
#include <utility>

namespace tovik {
namespace {

constexpr size_t kBlockSize = 16;

enum class Direction { Decrypt = 0, Encrypt = 1 };

const unsigned char* Bytes(std::string_view text) { return reinterpret_cast<const unsigned char*>(text.data()); }

std::string Transform(std::string_view input, std::string_view key, std::string_view iv, Direction direction) {
  if (key.size() != kBlockSize || iv.size() != kBlockSize)
    throw std::invalid_argument("AES needs a 16-byte key and vector");
  const std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> context(EVP_CIPHER_CTX_new(),
                                                                                &EVP_CIPHER_CTX_free);
  // Padding adds 1 to 16 bytes, so one extra block is enough: 16 bytes of plain text become 32,
  // and 15 become 16.
  std::string output(input.size() + kBlockSize, '\0');
  auto* bytes = reinterpret_cast<unsigned char*>(output.data());
  int size = 0;
  int lastSize = 0;
  // The order matters: a null context stops the chain first, and the range check on the longer
  // output also covers the cast of the input's size.
  const bool done = context && std::in_range<int>(output.size()) &&
                    EVP_CipherInit_ex(context.get(), EVP_aes_128_cbc(), nullptr, Bytes(key), Bytes(iv),
                                      static_cast<int>(direction)) &&
                    EVP_CipherUpdate(context.get(), bytes, &size, Bytes(input), static_cast<int>(input.size())) &&
                    EVP_CipherFinal_ex(context.get(), bytes + size, &lastSize);
  if (!done) throw std::runtime_error("AES: the text is damaged or the key is wrong");
  output.resize(size + lastSize);
  return output;
}

}  // namespace

std::string AesEncrypt(std::string_view plain, std::string_view key, std::string_view iv) {
  return Transform(plain, key, iv, Direction::Encrypt);
}

std::string AesDecrypt(std::string_view enciphered, std::string_view key, std::string_view iv) {
  return Transform(enciphered, key, iv, Direction::Decrypt);
}

}  // namespace tovik
