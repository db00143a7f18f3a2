#include "board/blockers/layered_item.h"

namespace tovik {

/// Falls with the cubes, and breaks to a booster or a prop only.
class Pinata final : public LayeredItem {
 public:
  Pinata() : LayeredItem({.goal = "Pinata", .score = 1000, .sound = "item_pinata", .effect = "effect_ma_xiao"}) {}

 private:
  bool Accepts(const Hit& hit) override { return hit.IsBlast(); }
  /// The template's.
  void InitWithFile(std::string_view) override { ShowTemplatePicture(); }
};

TOVIK_COMPONENT(Pinata);

}  // namespace tovik
