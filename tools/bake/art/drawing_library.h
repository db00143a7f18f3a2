#pragma once

#include <map>
#include <pugixml.hpp>

#include "tools/bake/files.h"

namespace tovik::bake {

/// Everything that the sprites of one sheet can refer to by id. It cuts a sprite out with just what it uses, so that a
/// change to a shared definition bakes again only the sprites that show it.
///
/// An id is looked for inside the drawing that mentions it, then among the definitions, then among the sprites. So the
/// variants of a table, or any two sprites, can each have a gradient of the same name.
class DrawingLibrary {
 public:
  enum class Role { Definition, Sprite };

  /// The element's document must outlive the library.
  void Add(pugi::xml_node element, Role role);
  /// A whole SVG document for `sprite`, with the presentation attributes of `sheet`. An unknown id throws.
  std::string StandAlone(pugi::xml_node sprite, pugi::xml_node sheet, const Place& place) const;

 private:
  class Cutter;
  using Index = std::map<std::string, pugi::xml_node, std::less<>>;

  void AddInside(pugi::xml_node parent, pugi::xml_node drawing);
  pugi::xml_node Find(std::string_view id, pugi::xml_node from) const;

  Index definitions;
  Index sprites;
  Index nested;
  std::map<pugi::xml_node, Index> nestedByDrawing;
  std::vector<pugi::xml_node> styles;
};

}  // namespace tovik::bake
