/*
 * Wraps pugixml so that callers get plain elements, each marked with its file and line. Parsing
 * either converts the whole text at once or keeps the parsed tree in an `XmlDocument`, which holds
 * outlines of the root and its children and converts one of them on request. Line numbers come
 * from a counter that moves forward through the text, so nodes are visited in document order. Text
 * and comments between elements are dropped.
 */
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
  /// From `position`, which is on `line`.
  LineCounter(std::string_view text, std::string_view fileName, size_t position = 0, size_t line = 1)
      : text(text), fileName(fileName), position(position), line(line) {}

  std::string Where(ptrdiff_t offset) {
    const size_t end = std::clamp<size_t>(offset, position, text.size());
    line += std::count(text.begin() + position, text.begin() + end, '\n');
    position = end;
    // Room enough for the 20 digits of the largest 64-bit number.
    std::array<char, 24> digits{};
    const auto length = static_cast<size_t>(std::to_chars(digits.begin(), digits.end(), line).ptr - digits.data());
    std::string where;
    where.reserve(fileName.size() + 1 + length);
    where.append(fileName).append(1, ':').append(digits.data(), length);
    return where;
  }

 private:
  std::string_view text, fileName;
  size_t position, line;
};

// Asks for its own line before it goes into the children, and shares one counter with them, so
// that offsets keep rising.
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

// Takes the counter by value: finding the line of a parse error leaves the caller's counter where
// it was.
void Load(pugi::xml_document& document, std::string_view text, LineCounter lines) {
  if (const pugi::xml_parse_result result = document.load_buffer(text.data(), text.size()); !result) {
    throw std::invalid_argument(lines.Where(result.offset) + ": " + result.description());
  }
}

// An element's own attribute comes before those of its children, which gives document order. An
// attribute that is present but empty adds an empty value.
void Gather(pugi::xml_node node, const char* attribute, std::vector<std::string>& values) {
  if (const pugi::xml_attribute value = node.attribute(attribute);
      value && std::ranges::count(values, std::string_view(value.value())) == 0) {
    values.emplace_back(value.value());
  }
  for (const pugi::xml_node child : node.children()) {
    if (child.type() == pugi::node_element) Gather(child, attribute, values);
  }
}

XmlDocument::Outline OutlineOf(pugi::xml_node node, LineCounter& lines) {
  const pugi::xml_attribute id = node.attribute("id");
  return {.tag = node.name(),
          .where = lines.Where(node.offset_debug()),
          .id = id ? std::optional<std::string>(id.value()) : std::nullopt};
}

}  // namespace

XmlElement XmlElement::Parse(std::string_view text, std::string_view fileName) {
  pugi::xml_document document;
  Load(document, text, LineCounter(text, fileName));
  LineCounter lines(text, fileName);
  return Convert(document.document_element(), lines);
}

// Lives on the heap so that moving an `XmlDocument` leaves `text` and `fileName` where they are.
// The counters in `starts` hold views of both, and a short string keeps its characters inside
// itself, so moving the strings would leave those views dangling.
struct XmlDocument::Tree {
  std::string text, fileName;
  pugi::xml_document document;
  Outline root;
  std::vector<Outline> children;
  /// Of each child: its element, and where counting its lines starts.
  std::vector<std::pair<pugi::xml_node, LineCounter>> starts;
};

XmlDocument::XmlDocument(std::string text, std::string fileName) : tree(std::make_unique<Tree>()) {
  tree->text = std::move(text);
  tree->fileName = std::move(fileName);
  LineCounter lines(tree->text, tree->fileName);
  Load(tree->document, tree->text, lines);
  const pugi::xml_node root = tree->document.document_element();
  tree->root = OutlineOf(root, lines);
  for (const pugi::xml_node child : root.children()) {
    if (child.type() != pugi::node_element) continue;
    // Stored before `OutlineOf` moves the counter on, so it stands at or before this child.
    // `CopyChild` can then start from there instead of counting from the top. Both lists grow
    // together and share their indices.
    tree->starts.emplace_back(child, lines);
    tree->children.push_back(OutlineOf(child, lines));
  }
}

// These are defined here because `Tree` is complete only in this file, and `unique_ptr` needs that
// to delete it.
XmlDocument::XmlDocument(XmlDocument&&) noexcept = default;
XmlDocument& XmlDocument::operator=(XmlDocument&&) noexcept = default;
XmlDocument::~XmlDocument() = default;

const XmlDocument::Outline& XmlDocument::Root() const { return tree->root; }

const std::vector<XmlDocument::Outline>& XmlDocument::Children() const { return tree->children; }

XmlElement XmlDocument::CopyRoot() const {
  LineCounter lines(tree->text, tree->fileName);
  return Convert(tree->document.document_element(), lines);
}

XmlElement XmlDocument::CopyChild(size_t index) const {
  // Copies the pair, so the stored counter stays at its start and the same child can be copied
  // again. An index out of range throws `std::out_of_range`.
  auto [child, lines] = tree->starts.at(index);
  return Convert(child, lines);
}

void XmlDocument::GatherValues(std::string_view attribute, std::vector<std::string>& values) const {
  // The library wants a terminated string, which a view need not be; the temporary lives until the
  // call returns.
  Gather(tree->document.document_element(), std::string(attribute).c_str(), values);
}

const std::string* XmlElement::Find(std::string_view name) const {
  for (const auto& [key, value] : attributes) {
    if (key == name) return &value;
  }
  return nullptr;
}

// An attribute that is present but empty wins over the fallback. The view points into this element
// or into the caller's fallback, so it is valid only as long as that is.
std::string_view XmlElement::Get(std::string_view name, std::string_view fallback) const {
  const std::string* value = Find(name);
  return value ? *value : fallback;
}

}  // namespace tovik
