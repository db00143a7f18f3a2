#include "board/blockers/layered_item.h"

namespace tovik {

/// Stays in its cell, and breaks to a booster or a prop only.
class MetalCrate final : public LayeredItem {
 public:
  MetalCrate()
      : LayeredItem({.goal = "MetalCrate",
                     .score = 1000,
                     .docked = true,
                     .pooled = false,
                     .sound = "item_metal_crate",
                     .effect = "effect_tiexiang_sui"}) {}

 private:
  bool Accepts(const Hit& hit) override { return hit.IsBlast(); }
  /// The template's, for the metal cube of the level files too.
  void InitWithFile(std::string_view) override { ShowTemplatePicture(); }
};

TOVIK_COMPONENT(MetalCrate);

}  // namespace tovik
