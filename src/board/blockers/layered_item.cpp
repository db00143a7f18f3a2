/*
 * Counts down the layers by the values in `kind`, and leaves to subclasses which hits count and
 * what each loss shows.
 */
#include "board/blockers/layered_item.h"

#include "rules/board/level_manager.h"
#include "rules/level/level.h"

namespace tovik {

void LayeredItem::Bind(Binder& bind) {
  Shape::Bind(bind);
  bind.Optional(".", ani);
}

void LayeredItem::Init(const ShapeSetup&) {
  thick = kind.layers;
  score = kind.score;
  _isDock = kind.docked;
  isHinder = true;
  canRecycle = kind.pooled;
  if (ani) PlayIdle(ani, "idle");
}

bool LayeredItem::Use(const Hit& hit) {
  if (!Accepts(hit)) return kind.scoresRefusal;
  // With two layers, the first accepted hit calls OnLayerLost and the second goes to Shape::Use
  // instead.
  if (--thick == 0) return Shape::Use(hit);
  OnLayerLost(hit);
  return false;
}

void LayeredItem::OnRemoved() {
  PlayFeedback(kind.sound, kind.effect);
  Collect(kind.flies);
}

bool LayeredItem::AcceptsColor(const Hit& hit, int color) {
  const bool wrongColor = hit.IsNeighbor() && color != 0 && hit.ColorNumber() != color;
  return !wrongColor && AcceptsOncePerMove(hit);
}

int LayeredItem::RandomDropColor() {
  // Raised to at least 1, because 0 means no colour.
  return std::max(1, Util::ColorNumberByBit(LevelManager::CurrentLevel().GetRandomCubeType()));
}

}  // namespace tovik
