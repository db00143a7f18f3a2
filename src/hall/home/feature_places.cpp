/*
 * Splits the bound list of names and instantiates a child for each under this node; a name that
 * yields no node is skipped.
 */
#include "hall/home/feature_places.h"

#include "engine/core/strings.h"
#include "engine/templates/binder.h"
#include "engine/templates/template.h"

namespace tovik {

TOVIK_COMPONENT(FeaturePlaces);

void FeaturePlaces::Bind(Binder& bind) { bind("templates", templates); }

void FeaturePlaces::Fill() {
  for (const std::string_view name : Split(templates)) {
    if (const Ref<Node> feature = Template::TryLoad(name).Instantiate(node)) feature->name = name;
  }
}

}  // namespace tovik
