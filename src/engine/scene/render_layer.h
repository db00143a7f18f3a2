#pragma once

#include <cstdint>
#include <string_view>

namespace tovik {

/// The first key of drawing order and of hit tests, from back to front.
enum class RenderLayer : uint8_t { Default, Hinder, Item, Chip, Ui, Top, Max };

/// Reads "Default" or a name such as "render_top_group"; throws on any other.
void ParseValue(std::string_view text, RenderLayer& layer);

}  // namespace tovik
