#pragma once

#include <string>
#include <string_view>

namespace tovik {

// AES-128 in CBC mode with PKCS#7 padding, bytes in and bytes out. Both throw unless the key and the vector are
// 16 bytes each; deciphering also throws on bad padding.
std::string AesEncrypt(std::string_view plain, std::string_view key, std::string_view iv);
std::string AesDecrypt(std::string_view enciphered, std::string_view key, std::string_view iv);

}  // namespace tovik
