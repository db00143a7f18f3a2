/*
 * Indexes the elements of a sheet by id and cuts single sprites out as SVG documents of their own.
 * Add fills the indexes, and StandAlone hands the sprite to a Cutter. While Copy walks the tree,
 * each reference goes through Resolve, which looks the element up with Find, queues it and returns
 * its new id. Cut then copies the queued elements until no new ones turn up. Whatever a sprite
 * refers to must therefore be added before it is cut.
 */
#include "tools/bake/art/drawing_library.h"

#include <sstream>

namespace tovik::bake {
namespace {

bool Is(pugi::xml_node element, std::string_view tag) { return element.name() == tag; }

// Matches both `href` and the older `xlink:href`; Copy writes either one as `href`.
bool IsLink(pugi::xml_attribute attribute) { return std::string_view(attribute.name()).ends_with("href"); }

void AddIfMissing(pugi::xml_node element, const char* name, const std::string& value) {
  if (!element.attribute(name)) element.append_attribute(name) = value.c_str();
}

}  // namespace

/// Copies a sprite into a document of its own, followed by a copy, under a fresh id, of each element it refers to.
class DrawingLibrary::Cutter {
 public:
  Cutter(const DrawingLibrary& library, const Place& place) : library(library), place(place) {}

  std::string Cut(pugi::xml_node sprite, pugi::xml_node sheet) {
    pugi::xml_node root = Copy(sprite, document);
    // The sprite's own attributes are already on the root, so they win over the sheet's. The
    // sheet's id, position and size are left out, as they describe the sheet and not the sprite.
    for (const pugi::xml_attribute attribute : sheet.attributes()) {
      if (!kPlacement.contains(attribute.name())) AddIfMissing(root, attribute.name(), attribute.value());
    }
    AddIfMissing(root, "xmlns", "http://www.w3.org/2000/svg");

    pugi::xml_node defs = root.append_child("defs");
    for (const pugi::xml_node style : library.styles) Copy(style, defs);
    // Copying a target may find further ones.
    for (size_t index = 0; index < targets.size(); ++index) {
      pugi::xml_node copy = Copy(targets[index], defs);
      copy.append_attribute("id") = FreshId(index).c_str();
      // The SVG library gives the size of a <use> to a symbol, but not to an <svg>.
      if (Is(copy, "svg")) copy.set_name("symbol");
    }
    std::ostringstream text;
    root.print(text, "", pugi::format_raw);
    return std::move(text).str();
  }

 private:
  static inline const std::set<std::string_view> kPlacement = {"id", "x", "y", "width", "height", "viewBox"};

  // The id is the element's position in `targets`, so a reference can be written before its target
  // is copied.
  static std::string FreshId(size_t index) { return fmt::format("r{}", index); }

  // Copies the node and all below it, rewriting each reference on the way. The old id is dropped:
  // a target gets its fresh one in Cut, and nothing else is referred to.
  pugi::xml_node Copy(pugi::xml_node source, pugi::xml_node parent) {
    pugi::xml_node copy = parent.append_child(source.type());
    copy.set_name(source.name());
    copy.set_value(WithUrlsResolved(source.value(), source).c_str());
    for (const pugi::xml_attribute attribute : source.attributes()) {
      const std::string_view name = attribute.name();
      const std::string_view value = attribute.value();
      if (name == "id" || name.starts_with("data-")) continue;
      const bool linksToId = IsLink(attribute) && value.starts_with('#');
      copy.append_attribute(IsLink(attribute) ? "href" : attribute.name()) =
          (linksToId ? '#' + Resolve(value.substr(1), source) : WithUrlsResolved(attribute.value(), source)).c_str();
    }
    // Comes after the attributes, so that sizes written on the element itself are kept.
    AddImpliedSizes(source, copy);
    for (const pugi::xml_node child : source) Copy(child, copy);
    return copy;
  }

  /// A sprite without a view box is drawn in design units, and a <use> without a size has that of the sprite it shows.
  void AddImpliedSizes(pugi::xml_node source, pugi::xml_node copy) const {
    const std::string_view link = source.find_attribute(IsLink).value();
    // Without a link to an id, the element is measured by itself. An <svg> of 40 x 30 then gets
    // the view box "0 0 40 30", while a <use> that links to it gets only the width and height.
    const pugi::xml_node sized = link.starts_with('#') ? library.Find(link.substr(1), source) : source;
    const char* width = sized.attribute("width").value();
    const char* height = sized.attribute("height").value();
    if (!Is(sized, "svg") || !*width || !*height) return;
    AddIfMissing(copy, "width", width);
    AddIfMissing(copy, "height", height);
    if (sized == source) AddIfMissing(copy, "viewBox", fmt::format("0 0 {} {}", width, height));
  }

  std::string WithUrlsResolved(std::string text, pugi::xml_node from) {
    constexpr std::string_view kOpening = "url(#";
    for (size_t at = text.find(kOpening); at != text.npos; at = text.find(kOpening, at)) {
      // Moves past the opening, so "url(#glow)" becomes "url(#r0)" and the next search starts at
      // the new id.
      at += kOpening.size();
      const size_t length = text.find(')', at) - at;
      text.replace(at, length, Resolve(text.substr(at, length), from));
    }
    return text;
  }

  std::string Resolve(std::string_view id, pugi::xml_node from) {
    const pugi::xml_node target = library.Find(id, from);
    if (!target) throw SourceError(place, fmt::format("nothing has the id \"{}\"", id));
    // A target met before keeps its index, so two uses of one gradient share one copy.
    const size_t index = std::ranges::find(targets, target) - targets.begin();
    if (index == targets.size()) targets.push_back(target);
    return FreshId(index);
  }

  const DrawingLibrary& library;
  const Place& place;
  pugi::xml_document document;
  std::vector<pugi::xml_node> targets;
};

void DrawingLibrary::Add(pugi::xml_node element, Role role) {
  // Styles apply by selector and not by id, so Cut copies these into every sprite.
  if (Is(element, "style")) styles.push_back(element);
  (role == Role::Sprite ? sprites : definitions)[element.attribute("id").value()] = element;
  AddInside(element, element);
}

void DrawingLibrary::AddInside(pugi::xml_node parent, pugi::xml_node drawing) {
  for (const pugi::xml_node child : parent) {
    if (const pugi::xml_attribute id = child.attribute("id")) {
      // `nested` spans all drawings, and there the last element with an id wins; the index of the
      // drawing itself keeps them apart.
      nested[id.value()] = nestedByDrawing[drawing][id.value()] = child;
    }
    AddInside(child, drawing);
  }
}

// Climbs from `from` to the closest drawing that has ids inside it. If there is none, the search
// begins with the definitions. Ids inside other drawings come last, so they cannot hide a
// definition or a sprite.
pugi::xml_node DrawingLibrary::Find(std::string_view id, pugi::xml_node from) const {
  while (from && !nestedByDrawing.contains(from)) from = from.parent();
  const Index& nearest = from ? nestedByDrawing.at(from) : definitions;
  for (const Index* index : {&nearest, &definitions, &sprites, &nested}) {
    if (const auto found = index->find(id); found != index->end()) return found->second;
  }
  return {};
}

// Each call has its own Cutter, so the ids start again at r0 and the text does not depend on the
// sprites cut before.
std::string DrawingLibrary::StandAlone(pugi::xml_node sprite, pugi::xml_node sheet, const Place& place) const {
  return Cutter(*this, place).Cut(sprite, sheet);
}

}  // namespace tovik::bake
