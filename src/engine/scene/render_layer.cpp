/*
 * Turns a layer's name into its enumerator by a cast, so the names must stand in the enum's order.
 */
#include "engine/scene/render_layer.h"

#include "engine/templates/values.h"

namespace tovik {

void ParseValue(std::string_view text, RenderLayer& layer) {
  layer = static_cast<RenderLayer>(
      ParseChoice(text, {"Default", "render_hinder_group", "render_item_group", "render_chip_group", "render_ui_group",
                         "render_top_group", "render_max_group"}));
}

}  // namespace tovik
