#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace tovik {

/// An element of an XML document that has only elements and attributes.
struct XmlElement {
  /// Throws `std::invalid_argument` with `fileName` and the line.
  static XmlElement Parse(std::string_view text, std::string_view fileName);

  /// Null when there is no such attribute.
  const std::string* Find(std::string_view name) const;
  std::string_view Get(std::string_view name, std::string_view fallback = {}) const;

  std::string tag;
  /// File and line.
  std::string where;
  std::vector<std::pair<std::string, std::string>> attributes;
  std::vector<XmlElement> children;
};

}  // namespace tovik
