/*
 * Turns JSON nodes, numbers and text into simpler forms, each function standing alone.
 */
#include "framework/helpers/global_func.h"

namespace tovik::GlobalFunc {

std::vector<Json> ToArray(const Json& node) {
  if (!node.IsArray()) Errors::Record("json must be array");
  return node.Items();
}

// Pads with zeros but never cuts: 7 at length 3 gives "007", and 1234 stays "1234".
std::string PrefixInt(int value, int length) {
  return fmt::format("{:0>{}}", std::to_string(value), std::max(length, 1));
}

std::string GetNumberAlpha(std::string_view source) {
  std::string kept(source);
  std::erase_if(kept, [](char c) {
    return !((c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_');
  });
  return kept;
}

// A node that is not text gives 0, the same as the first name. Text that matches no name falls
// back to the node's own integer reading.
int GetEnumIndex(const Json& node, std::initializer_list<std::string_view> names, bool ignoreCase) {
  if (!node.IsString()) return 0;
  const std::string text = node.AsString();
  const auto found = std::ranges::find_if(
      names, [&](std::string_view name) { return ignoreCase ? ToLower(name) == ToLower(text) : name == text; });
  return found != names.end() ? static_cast<int>(found - names.begin()) : node.GetInt();
}

}  // namespace tovik::GlobalFunc
