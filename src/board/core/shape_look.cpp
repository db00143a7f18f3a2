/*
 * Controls how an item is drawn: its sorting order and layer, the wobble, the tutorial's cover,
 * the glimmer and the icon that flies to a goal. The lifts in front of neighbours are temporary
 * and end through `Later`, so they lapse if the item is removed first. Sorting depends on the
 * cell, so those methods need `slot` to be set.
 */
#include "board/core/shape.h"
#include "board/core/slot.h"
#include "engine/render/sorting_group.h"

namespace tovik {
namespace {

constexpr int kOrdersPerRow = 10;
constexpr float kWobbleStep = 0.05f;
constexpr float kWobbleScale = 0.86f;
constexpr float kGlimmerFade = 0.5f;

}  // namespace

// A base order of 1 gives 31 in row 2 and 41 in row 3. Base orders must differ by less than 10, or
// an item could cover one in a higher row.
void Shape::UpdateSortingOrder() { SetZIndex(order + kOrdersPerRow * (slot->Y + 1)); }

void Shape::SetZIndex(int sortingOrder) { sorting->SetSortingOrder(sortingOrder); }

int Shape::ZIndex() const { return sorting->SortingOrder(); }

void Shape::SortInFront(int sortingOrder, float seconds) {
  if (slot->IsLock()) return;
  SetZIndex(sortingOrder);
  // Otherwise the timer of an earlier lift would end this one too soon. The order is then worked
  // out afresh, so a change of cell meanwhile does no harm.
  sortBack.Cancel();
  sortBack = Later(seconds, [this] { UpdateSortingOrder(); });
}

void Shape::LayerInFront(RenderLayer layer, float seconds) {
  // Prop mode and the tutorial lift the whole board over their veil, and put it back themselves.
  if (slot->lockNode || node->Layer() == RenderLayer::Top) return;
  SetAllChildLayer(layer);
  layerBack.Cancel();
  layerBack = Later(seconds, [this, layer] {
    // If something else has changed the layer since, that choice stands.
    if (node->Layer() == layer) SetAllChildLayer(RenderLayer::Default);
  });
}

std::string_view GoalIconOf(int goalType) {
  for (const auto& [name, icon] : Const::GOAL_RES) {
    if (Const::GOAL_TYPE.at(name) == goalType) return LastSegment(icon);
  }
  return {};
}

Ref<Node> Shape::GetGoalNode() {
  const std::string_view icon = GoalIconOf(GetGoalType());
  if (icon.empty()) return {};
  const Ref<Node> piece = Node::Create("goalNode");
  piece->Add<SpriteRenderer>()->SetSprite(icon);
  piece->SetPosition(node->Position());
  return piece;
}

// Seven steps of 0.05 s, 0.35 s in all; the defaults turn to 18, -18, 18, -18 and 0 degrees. It
// ends at scale 1 and at `around`, even when it cuts short an earlier wobble.
void Shape::Wobble(Ref<Node> target, float degrees, float around) {
  tween::Kill(target);
  const Tween wobble = tween::Sequence().SetTarget(target).Append(tween::Scale(target, kWobbleScale, kWobbleStep));
  for (const float turn : {1, -1, 1, -1, 0}) wobble.Append(tween::Rotate(target, around + turn * degrees, kWobbleStep));
  wobble.Append(tween::Scale(target, 1.f, kWobbleStep));
}

void Shape::Shake() {
  Wobble(node);
  // The lock may be this very item; without the last test it would call itself endlessly.
  if (slot && slot->lockNode && slot->lockNode.Get() != this) slot->lockNode->Shake();
}

void Shape::SetmaskNodeActive(bool active) {
  if (maskSpr) maskSpr->SetActive(active);
}

void Shape::SetCoverActive(bool active) {
  // Covering twice would save the darkened colours as the ones to give back.
  if (active == IsCoverActive()) return;
  if (!active) {
    for (const auto& [drawable, color] : std::exchange(coveredColors, {})) {
      if (drawable) drawable->SetColor(color);
    }
    return;
  }
  // The veil lets this much of the light of what lies under it through.
  constexpr float kLightUnderVeil = 0.3f;
  for (const Ref<Drawable> drawable : node->GetAllInChildren<Drawable>()) {
    const Color color = drawable->GetColor();
    coveredColors.emplace_back(drawable, color);
    drawable->SetColor({color.r * kLightUnderVeil, color.g * kLightUnderVeil, color.b * kLightUnderVeil, color.a});
  }
}

void Shape::SetGlimmer() {
  if (!maskSpr) return;
  // Restores full opacity first, so that a restart does not pulse from a half-faded cover.
  CloseGlimmer();
  maskSpr->SetActive(true);
  tween::Fade(maskSpr, 0, kGlimmerFade).SetLoops(Tween::kForever, LoopMode::Yoyo);
}

void Shape::CloseGlimmer() {
  if (!maskSpr) return;
  // Must precede the colour, which a running fade would change again.
  tween::Kill(maskSpr);
  maskSpr->SetColor(Color::White());
  maskSpr->SetActive(false);
}

void Shape::PlayMixEffect(bool withAudio) {
  AttachEffect("effect_goal_collect", 2);
  if (withAudio) PlaySound("specialItem_place");
}

}  // namespace tovik
