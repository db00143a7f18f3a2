#pragma once

#include "engine/animation/tween.h"
#include "engine/scene/component.h"

namespace tovik {

class Binder;
class Drawable;

/// A count, such as "+5" beside a brush, that rises at a hall button's side, squashes and flies sideways into the
/// button. Every step can be tuned by the template of the button that binds it:
///
///     flyIn.Bind(bind);
///     …
///     flight = flyIn.Fly(this, {collect_node, collect_icon, collect_text, startTrans, midTrans, endTrans},
///                        [this] { MoveComplete(); });
struct CountFlyIn {
  /// What flies, the parts of it that fade in, and the three points of its way.
  struct Way {
    Ref<Node> node;
    Ref<Drawable> icon, text;
    Ref<Node> start, mid, end;
  };

  void Bind(Binder& bind);
  /// Shows the node and flies it; `onArrive` runs once it is at the end, unless `owner` is gone first.
  Tween Fly(Owner owner, const Way& way, Action onArrive) const;

  /// How far below the start the count appears (world units), and how long it takes to rise to it.
  float start_Y_offset = 1, start_Y_time = 0.3f;
  float start_scale = 0.5f, start_scale_time = 0.3f, start_alpha = 0.5f, start_alpha_time = 0.3f;
  /// The pause at the start, the squash included.
  float mid_wait_time = 0.5f;
  float mid_scale_Y1 = 0.7f, mid_scale_Y1_time = 0.1f, mid_scale_Y2 = 1, mid_scale_Y2_time = 0.1f;
  /// Of the flight itself, which runs along a curve in x alone, at the start's height.
  float duration = 0.4f;
  float scale_Y1 = 0.7f, scale_Y1_time = 0.05f, scale_Y2 = 1, scale_Y2_time = 0.05f;
  float scale_X1 = 0.7f, scale_X1_time = 0.1f, scale_X2 = 0.7f, scale_X2_time = 0.1f;
};

}  // namespace tovik
