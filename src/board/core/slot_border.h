#pragma once

#include <vector>

#include "engine/engine.h"
#include "engine/render/sprite_renderer.h"
#include "rules/level/border_layout.h"

namespace tovik {

/// A cell's share of the board's frame, and the tile beneath its item.
class SlotBorder final : public Component {
 public:
  /// The pieces "border0" to "border8", one for each of `Const::BorderFlag`.
  static constexpr int SPRITE_NUM = 9;

  void SetBorder(const BorderStruct& description);

 private:
  void Bind(Binder& bind) override;

  std::vector<Ref<SpriteRenderer>> sprites;
  Ref<Node> tile;
};

}  // namespace tovik
