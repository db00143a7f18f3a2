#pragma once

#include <memory>

#include "engine/render/draw_list.h"
#include "engine/text/text_layout.h"

namespace tovik {

/// The painted form of one `Text`. It is painted pixel for pixel at the size at which it rests on the screen, and
/// merely stretched while that size is changing. Internal to the engine.
class TextPicture {
 public:
  /// `transform` takes the layout's units into the world.
  void Draw(DrawList& list, const std::shared_ptr<const TextLayout>& layout, Color color, Affine transform);

 private:
  float ChooseScale(const DrawList& list, float wanted);

  std::shared_ptr<const TextLayout> painted;
  Color paintedColor;
  float paintedScale = 0;
  Sprite sprite;
  Rect area;
  // As of the frame before.
  float lastScale = 0;
  Vec2 lastOrigin;
};

}  // namespace tovik
