#pragma once

#include <string>
#include <string_view>

/// The cipher of the level texts: AES-128-CBC as Base64, under the settings "level_key" and "level_iv".
namespace tovik::AES {

/// The 16 bytes of the key and of the first block's vector; the same for every call.
std::string Key();
std::string IV();

std::string AESEncrypt(std::string_view plain);
/// Throws on a text that is not Base64 or not enciphered under these settings.
std::string AESDecrypt(std::string_view enciphered);

}  // namespace tovik::AES
