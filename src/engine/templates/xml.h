#pragma once

#include <memory>
#include <optional>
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

/// A document whose elements are copied out only when they are asked for, the root whole or each of its children
/// alone: of many documents of definitions, a screen needs few.
class XmlDocument {
 public:
  /// Throws as `XmlElement::Parse` does.
  XmlDocument(std::string text, std::string fileName);
  XmlDocument(XmlDocument&&) noexcept;
  XmlDocument& operator=(XmlDocument&&) noexcept;
  ~XmlDocument();

  /// What an element is, without what it holds.
  struct Outline {
    std::string tag;
    /// File and line.
    std::string where;
    std::optional<std::string> id;
  };

  const Outline& Root() const;
  /// Those of the root's children.
  const std::vector<Outline>& Children() const;
  XmlElement CopyRoot() const;
  XmlElement CopyChild(size_t index) const;
  /// Adds each value that an attribute of that name has in the document and `values` lacks, in document order.
  void GatherValues(std::string_view attribute, std::vector<std::string>& values) const;

 private:
  struct Tree;
  std::unique_ptr<Tree> tree;
};

}  // namespace tovik
