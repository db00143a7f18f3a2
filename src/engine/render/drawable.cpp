#include "engine/render/drawable.h"

#include "engine/templates/binder.h"

namespace tovik {

void Drawable::Bind(Binder& bind) { bind("color", color); }

void Drawable::CopyLook(const Component& original) { color = static_cast<const Drawable&>(original).color; }

}  // namespace tovik
