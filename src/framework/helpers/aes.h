#pragma once

#include <string>
#include <string_view>

/// The cipher of the level texts: AES-128-CBC as Base64, under the settings "level_key" and "level_iv".
namespace tovik::AES {

std::string AESEncrypt(std::string_view plain);
/// Throws on a text that is not Base64 or not enciphered under these settings.
std::string AESDecrypt(std::string_view enciphered);

}  // namespace tovik::AES
