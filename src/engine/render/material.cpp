/*
 * Reads a material from its JSON file and hands its two switches to a drawable.
 */
#include "engine/render/material.h"

#include "engine/core/assets.h"
#include "engine/core/json.h"
#include "engine/render/drawable.h"

namespace tovik {

Material Material::TryLoad(std::string_view path) {
  // A missing file becomes empty text, which does not parse, so both failures end in the nameless
  // material.
  const Json file = Json::TryParse(Assets::Read(std::string(path) + ".json").value_or(""));
  if (!file || !file.IsObject()) return {};
  Material material;
  material.name = std::string(LastSegment(path));
  material.grey = file.GetBool("grey");
  material.additive = file.GetBool("additive");
  return material;
}

void Material::ApplyTo(Drawable& drawable) const {
  drawable.SetGrey(grey);
  drawable.SetAdditive(additive);
}

}  // namespace tovik
