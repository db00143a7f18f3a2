#pragma once

#include <string>
#include <string_view>

namespace tovik {

std::string Base64Encode(std::string_view bytes);
/// Skips white space; throws on anything else that is not padded, standard Base64.
std::string Base64Decode(std::string_view text);

/// As in a web form: a blank becomes "+", and other reserved bytes become %XX.
std::string UrlEncode(std::string_view text);
/// A "%" without two hexadecimal digits after it stays as it is.
std::string UrlDecode(std::string_view text);

}  // namespace tovik
