/*
 * Parses a file on construction and keeps its bytes beside the document, so that a node's offset
 * can be turned into a place for an error message.
 */
#include "tools/bake/xml_file.h"

namespace tovik::bake {

XmlFile::XmlFile(const Path& path) : file(path), text(ReadBytes(path)) {
  // The parser works on its own copy, so `text` stays as it was read.
  const pugi::xml_parse_result result = document.load_buffer(text.data(), text.size());
  if (!result) throw SourceError(Place::AtOffset(file, text, result.offset), result.description());
  // The parser lets these two faults pass.
  if (Root().next_sibling()) throw SourceError(PlaceOf(Root().next_sibling()), "a second root element");
  CheckAttributes(Root());
}

Place XmlFile::PlaceOf(pugi::xml_node element) const { return Place::AtOffset(file, text, element.offset_debug()); }

void XmlFile::CheckAttributes(pugi::xml_node element) const {
  for (const pugi::xml_attribute attribute : element.attributes()) {
    // The lookup by name returns the first attribute of that name, so a second one differs from
    // it.
    if (element.attribute(attribute.name()) != attribute) {
      throw SourceError(PlaceOf(element), fmt::format("the attribute \"{}\" is given twice", attribute.name()));
    }
  }
  for (const pugi::xml_node child : element) CheckAttributes(child);
}

}  // namespace tovik::bake
