/*
 * Keeps the XML documents of the assets and hands out their definitions by path or id. Adding a
 * document reads only its outlines and sorts them into pieces, styles and template entries; the
 * full source is copied on first use, and a template is expanded on its first `Find`. Documents,
 * definitions and entries point at one another, which works because a deque leaves its items in
 * place when it grows at the end.
 */
#include "engine/templates/template_library.h"

#include "engine/templates/expansion.h"

namespace tovik {
namespace {

template <class Map>
auto* Lookup(const Map& map, std::string_view id) {
  const auto found = map.find(id);
  return found != map.end() ? found->second.first : nullptr;
}

}  // namespace

TemplateLibrary& TemplateLibrary::Instance() {
  // Never deleted, so elements that nodes point to stay valid even while other statics are
  // destroyed at exit.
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

void TemplateLibrary::Add(std::string_view path, std::string xml) {
  Guarded("template", [&] {
    const XmlDocument& document = documents.emplace_back(std::move(xml), std::string(path) + ".xml");
    // The folder keeps its slash: `ui/menu` splits into `ui/` and `menu`. A root with the id
    // `main` is then known as `ui/main`, as the id goes before the file name.
    const std::string_view name = LastSegment(path), folder = path.substr(0, path.size() - name.size());
    const XmlDocument::Outline& root = document.Root();
    if (root.tag != "Templates") {
      return AddDefinition(folder, root.id.value_or(std::string(name)), root,
                           definitions.emplace_back(Definition{.document = &document}));
    }
    // Children take the folder but not the file name: in `ui/set`, a child with the id `ok`
    // becomes `ui/ok`. One without an id is recorded as an error, and the others are still added.
    for (size_t i = 0; i < document.Children().size(); ++i) {
      const XmlDocument::Outline& child = document.Children()[i];
      AddDefinition(folder, child.id.value_or(""), child,
                    definitions.emplace_back(Definition{.document = &document, .child = i}));
    }
  });
}

void TemplateLibrary::AddDefinition(std::string_view folder, std::string_view name, const XmlDocument::Outline& outline,
                                    Definition& definition) {
  if (name.empty()) return Errors::Record(outline.where + ": needs an id");
  if (outline.tag == "Piece" || outline.tag == "Style") {
    // Pieces and styles are keyed by id alone, without the folder, so an id must be unique among
    // all documents. The first definition stays, and its place is kept for this message.
    const auto [first, isNew] =
        (outline.tag == "Piece" ? pieces : styles).try_emplace(std::string(name), &definition, outline.where);
    if (!isNew)
      Errors::Record(fmt::format("{}: {} is defined at {} already", outline.where, name, first->second.second));
    return;
  }
  Entry& entry = entries.emplace_back(Entry{std::string(folder).append(name), std::string(name), &definition});
  index.Add(entry.path, &entry);
}

const XmlElement& TemplateLibrary::Definition::Source() {
  // Tests whether there is an index, not its value, so child 0 is still a child; without an index
  // the definition is the document's root.
  if (!source) source = std::make_unique<XmlElement>(child ? document->CopyChild(*child) : document->CopyRoot());
  return *source;
}

const XmlElement* TemplateLibrary::SourceOf(Definition* definition) {
  return definition ? &definition->Source() : nullptr;
}

const Element* TemplateLibrary::Find(std::string_view path) {
  Entry* const* found = index.Find(path);
  if (!found) return nullptr;
  Entry& entry = **found;
  // Set only once `Expand` has succeeded, so a template that fails stays null and is tried again
  // at the next call.
  if (!entry.expanded) {
    Guarded("template",
            [&] { entry.expanded = std::make_unique<Element>(Expand(entry.definition->Source(), entry.name, *this)); });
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
  // The same list goes through all documents, which keeps a value found in several of them from
  // being listed twice.
  for (const XmlDocument& document : documents) document.GatherValues(attribute, values);
  return values;
}

const XmlElement* TemplateLibrary::FindSource(std::string_view path) const {
  Entry* const* found = index.Find(path);
  return SourceOf(found ? (*found)->definition : nullptr);
}

const XmlElement* TemplateLibrary::FindPiece(std::string_view id) const { return SourceOf(Lookup(pieces, id)); }
const XmlElement* TemplateLibrary::FindStyle(std::string_view id) const { return SourceOf(Lookup(styles, id)); }

}  // namespace tovik
