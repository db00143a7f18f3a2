#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace tovik {

struct Attribute {
  std::string name, value;
  /// Where it was written; see `Element::nameScope`.
  int scope = 0;
};

/// One component of an element.
struct ComponentSource {
  std::string type;
  ComponentTypes::Factory factory = nullptr;
  int scope = 0;
};

/// One node of a template, with all pieces, styles and repeats expanded. Internal to the engine; lives for the whole
/// run.
struct Element {
  /// File and line, for error messages.
  std::string where;
  /// Each file and each use of a piece is a scope. A component looks for names in its own scope first, so that the
  /// inner names of a piece never hide those of the template that uses it, nor the other way round.
  int nameScope = 0;
  std::vector<ComponentSource> components;
  /// What is left for the components once the node's own attributes are taken out.
  std::vector<Attribute> attributes;
  std::vector<Element> children;

  std::string name, tag;
  Vec3 position, rotation, scale{1, 1, 1};
  Vec2 anchorMin{0.5, 0.5}, anchorMax{0.5, 0.5}, pivot{0.5, 0.5}, sizeDelta;
  float alpha = 1;
  std::optional<RenderLayer> layer;
  bool active = true;
  bool enabled = true;
};

}  // namespace tovik
