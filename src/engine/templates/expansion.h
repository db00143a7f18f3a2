#pragma once

#include <string_view>

#include "engine/templates/element.h"
#include "engine/templates/xml.h"

namespace tovik {

class TemplateLibrary;

/// Resolves the pieces, includes, repeats, conditions and styles under `source`. The root is called `name` unless it
/// names itself. Throws `std::invalid_argument` with file and line.
Element Expand(const XmlElement& source, std::string_view name, const TemplateLibrary& library);

}  // namespace tovik
