#pragma once

#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/assets.h"
#include "engine/templates/element.h"
#include "engine/templates/xml.h"

namespace tovik {

/// All templates, pieces and styles of the assets. Each definition is copied out of its document when it is first
/// needed, and a template is expanded when it is first asked for. Internal.
class TemplateLibrary {
 public:
  static TemplateLibrary& Instance();

  void Add(std::string_view path, std::string xml);
  /// Null when there is none, or when it cannot be expanded (which is recorded).
  const Element* Find(std::string_view path);
  std::vector<std::string> Paths() const;
  /// Each value that an attribute of that name has anywhere in the templates, pieces and styles, once.
  std::vector<std::string> Values(std::string_view attribute) const;

  const XmlElement* FindSource(std::string_view path) const;
  const XmlElement* FindPiece(std::string_view id) const;
  const XmlElement* FindStyle(std::string_view id) const;

 private:
  /// A template, piece or style: the root of a document, or one of its children.
  struct Definition {
    const XmlElement& Source();

    const XmlDocument* document = nullptr;
    std::optional<size_t> child;
    std::unique_ptr<XmlElement> source;
  };

  struct Entry {
    std::string path, name;
    Definition* definition = nullptr;
    std::unique_ptr<Element> expanded;
  };

  TemplateLibrary();
  void AddDefinition(std::string_view folder, std::string_view name, const XmlDocument::Outline& outline,
                     Definition& definition);
  static const XmlElement* SourceOf(Definition* definition);

  std::deque<XmlDocument> documents;
  std::deque<Definition> definitions;
  std::deque<Entry> entries;
  AssetIndex<Entry*> index;
  StringMap<std::pair<Definition*, std::string>> pieces, styles;
};

}  // namespace tovik
