#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tovik::bake {

std::string LowerCase(std::string text);
/// The non-empty pieces between any of the `separators`.
std::vector<std::string> Tokens(std::string_view text, std::string_view separators = " \t\r\n,");
/// The finite number that the whole of `text` spells.
std::optional<float> ToNumber(std::string_view text);
/// A hexadecimal digest that stands for `bytes` in keys and file names.
std::string Digest(std::string_view bytes);

}  // namespace tovik::bake
