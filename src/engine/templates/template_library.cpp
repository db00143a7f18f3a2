#include "engine/templates/template_library.h"

#include "engine/templates/expansion.h"

namespace tovik {
namespace {

const XmlElement* Lookup(const StringMap<const XmlElement*>& map, std::string_view id) {
  const auto found = map.find(id);
  return found != map.end() ? found->second : nullptr;
}

void GatherValues(const XmlElement& element, std::string_view attribute, std::vector<std::string>& values) {
  if (const std::string* value = element.Find(attribute); value && std::ranges::count(values, *value) == 0)
    values.push_back(*value);
  for (const XmlElement& child : element.children) GatherValues(child, attribute, values);
}

}  // namespace

TemplateLibrary& TemplateLibrary::Instance() {
  static auto& library = *new TemplateLibrary;
  return library;
}

TemplateLibrary::TemplateLibrary() {
  for (const std::string_view folder : {"templates", "effects"}) {
    for (const std::string& file : Assets::List(folder)) {
      if (file.ends_with(".xml")) Add(file.substr(0, file.size() - 4), Assets::Read(file).value_or(""));
    }
  }
}

void TemplateLibrary::Add(std::string_view path, std::string_view xml) {
  Guarded("template", [&] {
    const XmlElement& root = documents.emplace_back(XmlElement::Parse(xml, std::string(path) + ".xml"));
    const std::string_view name = LastSegment(path), folder = path.substr(0, path.size() - name.size());
    if (root.tag != "Templates") return AddDefinition(folder, root.Get("id", name), root);
    for (const XmlElement& child : root.children) AddDefinition(folder, child.Get("id"), child);
  });
}

void TemplateLibrary::AddDefinition(std::string_view folder, std::string_view name, const XmlElement& source) {
  if (name.empty()) return Errors::Record(source.where + ": needs an id");
  if (source.tag == "Piece" || source.tag == "Style") {
    const auto [first, isNew] = (source.tag == "Piece" ? pieces : styles).emplace(name, &source);
    if (!isNew)
      Errors::Record(fmt::format("{}: {} is defined at {} already", source.where, name, first->second->where));
    return;
  }
  Entry& entry = entries.emplace_back(Entry{std::string(folder).append(name), std::string(name), &source});
  index.Add(entry.path, &entry);
}

const Element* TemplateLibrary::Find(std::string_view path) {
  Entry* const* found = index.Find(path);
  if (!found) return nullptr;
  Entry& entry = **found;
  if (!entry.expanded) {
    Guarded("template", [&] { entry.expanded = std::make_unique<Element>(Expand(*entry.source, entry.name, *this)); });
  }
  return entry.expanded.get();
}

std::vector<std::string> TemplateLibrary::Paths() const {
  std::vector<std::string> paths;
  for (const Entry& entry : entries) paths.push_back(entry.path);
  return paths;
}

std::vector<std::string> TemplateLibrary::Values(std::string_view attribute) const {
  std::vector<std::string> values;
  for (const XmlElement& document : documents) GatherValues(document, attribute, values);
  return values;
}

const XmlElement* TemplateLibrary::FindSource(std::string_view path) const {
  Entry* const* found = index.Find(path);
  return found ? (*found)->source : nullptr;
}

const XmlElement* TemplateLibrary::FindPiece(std::string_view id) const { return Lookup(pieces, id); }
const XmlElement* TemplateLibrary::FindStyle(std::string_view id) const { return Lookup(styles, id); }

}  // namespace tovik
