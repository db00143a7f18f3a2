#include "framework/helpers/aes.h"

#include "engine/storage/cipher.h"
#include "engine/storage/settings.h"
#include "engine/text/encoding.h"

namespace tovik::AES {

std::string AESEncrypt(std::string_view plain) {
  return Base64Encode(AesEncrypt(plain, Settings::Get("level_key"), Settings::Get("level_iv")));
}

std::string AESDecrypt(std::string_view enciphered) {
  return AesDecrypt(Base64Decode(enciphered), Settings::Get("level_key"), Settings::Get("level_iv"));
}

}  // namespace tovik::AES
