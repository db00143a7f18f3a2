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

void Shape::UpdateSortingOrder() { SetZIndex(order + kOrdersPerRow * (slot->Y + 1)); }

void Shape::SetZIndex(int sortingOrder) { sorting->SetSortingOrder(sortingOrder); }

int Shape::ZIndex() const { return sorting->SortingOrder(); }

Ref<Node> Shape::GetGoalNode() {
  const int goalType = GetGoalType();
  for (const auto& [name, icon] : Const::GOAL_RES) {
    if (icon.empty() || GoalTypeOf(name) != goalType) continue;
    const Ref<Node> piece = Node::Create("goalNode");
    piece->Add<SpriteRenderer>()->SetSprite(LastSegment(icon));
    piece->SetPosition(node->Position());
    return piece;
  }
  return {};
}

void Shape::Wobble(Ref<Node> target, float degrees) {
  tween::Kill(target);
  const Tween wobble = tween::Sequence().SetTarget(target).Append(tween::Scale(target, kWobbleScale, kWobbleStep));
  for (const float turn : {1, -1, 1, -1, 0}) wobble.Append(tween::Rotate(target, turn * degrees, kWobbleStep));
  wobble.Append(tween::Scale(target, 1.f, kWobbleStep));
}

void Shape::Shake() {
  Wobble(node);
  if (slot && slot->lockNode && slot->lockNode.Get() != this) slot->lockNode->Shake();
}

void Shape::SetmaskNodeActive(bool active) {
  if (maskSpr) maskSpr->SetActive(active);
}

void Shape::SetGlimmer() {
  if (!maskSpr) return;
  CloseGlimmer();
  maskSpr->SetActive(true);
  tween::Fade(maskSpr, 0, kGlimmerFade).SetLoops(Tween::kForever, LoopMode::Yoyo);
}

void Shape::CloseGlimmer() {
  if (!maskSpr || !maskSpr->node->IsActiveSelf()) return;
  tween::Kill(maskSpr);
  maskSpr->SetColor(Color::White());
  maskSpr->SetActive(false);
}

void Shape::PlayMixEffect(bool withAudio) {
  AttachEffect("effect_goal_collect", 2);
  if (withAudio) PlaySound("specialItem_place");
}

}  // namespace tovik
