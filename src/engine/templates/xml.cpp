#include "engine/templates/xml.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <iterator>
#include <pugixml.hpp>

namespace tovik {
namespace {

/// Turns offsets, asked for in rising order, into "file:line".
class LineCounter {
 public:
  LineCounter(std::string_view text, std::string_view fileName) : text(text), fileName(fileName) {}

  std::string Where(ptrdiff_t offset) {
    const size_t end = std::clamp<size_t>(offset, position, text.size());
    line += std::count(text.begin() + position, text.begin() + end, '\n');
    position = end;
    std::array<char, 24> digits{};
    const auto length = static_cast<size_t>(std::to_chars(digits.begin(), digits.end(), line).ptr - digits.data());
    std::string where;
    where.reserve(fileName.size() + 1 + length);
    where.append(fileName).append(1, ':').append(digits.data(), length);
    return where;
  }

 private:
  std::string_view text, fileName;
  size_t position = 0, line = 1;
};

XmlElement Convert(pugi::xml_node node, LineCounter& lines) {
  XmlElement element{.tag = node.name(), .where = lines.Where(node.offset_debug())};
  // Counted first, so that the lists are made once rather than moved as they grow.
  const auto attributes = node.attributes();
  element.attributes.reserve(static_cast<size_t>(std::distance(attributes.begin(), attributes.end())));
  for (const pugi::xml_attribute attribute : attributes)
    element.attributes.emplace_back(attribute.name(), attribute.value());
  const auto isElement = [](pugi::xml_node child) { return child.type() == pugi::node_element; };
  element.children.reserve(static_cast<size_t>(std::ranges::count_if(node.children(), isElement)));
  for (const pugi::xml_node child : node.children()) {
    if (isElement(child)) element.children.push_back(Convert(child, lines));
  }
  return element;
}

}  // namespace

XmlElement XmlElement::Parse(std::string_view text, std::string_view fileName) {
  LineCounter lines(text, fileName);
  pugi::xml_document document;
  if (const pugi::xml_parse_result result = document.load_buffer(text.data(), text.size()); !result) {
    throw std::invalid_argument(lines.Where(result.offset) + ": " + result.description());
  }
  return Convert(document.document_element(), lines);
}

const std::string* XmlElement::Find(std::string_view name) const {
  for (const auto& [key, value] : attributes) {
    if (key == name) return &value;
  }
  return nullptr;
}

std::string_view XmlElement::Get(std::string_view name, std::string_view fallback) const {
  const std::string* value = Find(name);
  return value ? *value : fallback;
}

}  // namespace tovik
