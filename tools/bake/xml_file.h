#pragma once

#include <pugixml.hpp>

#include "tools/bake/files.h"

namespace tovik::bake {

/// A well-formed XML source that knows the line of each of its elements. Reading a malformed one throws.
class XmlFile {
 public:
  explicit XmlFile(const Path& file);

  pugi::xml_node Root() const { return document.document_element(); }
  const std::string& Text() const { return text; }
  Place PlaceOf(pugi::xml_node element) const;

 private:
  void CheckAttributes(pugi::xml_node element) const;

  Path file;
  std::string text;
  pugi::xml_document document;
};

}  // namespace tovik::bake
