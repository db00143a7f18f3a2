/*
 * Enciphers and deciphers texts as Base64, reading key and vector from the settings anew at each
 * call.
 */
#include "framework/helpers/aes.h"

#include "engine/storage/cipher.h"
#include "engine/storage/settings.h"
#include "engine/text/encoding.h"

namespace tovik::AES {

std::string Key() { return Settings::Get("level_key"); }
std::string IV() { return Settings::Get("level_iv"); }

std::string AESEncrypt(std::string_view plain) { return Base64Encode(AesEncrypt(plain, Key(), IV())); }

// Undoes the two steps of AESEncrypt in reverse order.
std::string AESDecrypt(std::string_view enciphered) { return AesDecrypt(Base64Decode(enciphered), Key(), IV()); }

}  // namespace tovik::AES
