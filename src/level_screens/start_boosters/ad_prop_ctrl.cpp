/*
 * Carries one granted booster from its appearance to the board. Init shows the picture and
 * remembers the target cell, MoveToTarget flies there, and MoveComplete swaps the cube for the
 * real booster. Each stage starts when the tween before it completes.
 */
#include "level_screens/start_boosters/ad_prop_ctrl.h"

#include "board/boosters/combo_item.h"
#include "framework/sound/game_setting.h"
#include "rules/resources/shape_factory.h"

namespace tovik {
namespace {

constexpr float kWindUp = 0.3f, kWindUpTime = 0.2f, kWindUpScale = 1.5f;

// With a start of 0 and an end of 2 this gives -0.3, a step back before the flight; equal values
// give a step up.
float AwayFrom(float end, float start) { return end > start ? start - kWindUp : start + kWindUp; }

}  // namespace

TOVIK_COMPONENT(AdPropCtrl);

void AdPropCtrl::Init(int propID, Ref<Slot> slt) {
  _bit = propID;
  this->slt = slt;
  const auto name = imageNames.find(propID);
  image->SetSprite(name != imageNames.end() ? name->second : imageNames.at(Const::ITEM_DISCO));
  node->SetScale(0.3f);
  tween::Sequence()
      .Append(tween::Scale(node, 1.2f, 0.2f))
      .Append(tween::Scale(node, 1.f, 0.2f).SetEase(Ease::OutBack))
      .AppendInterval(0.3f)
      .OnComplete(this, [this] { MoveToTarget(this->slt->Position()); });
}

void AdPropCtrl::MoveToTarget(Vec3 end) {
  // The control point makes the path leave sideways and arrive vertically: from (0, 0) to (2, 4),
  // the halfway point is (1.5, 1).
  const Vec3 start = node->Position(), control{end.x, start.y};
  const auto fly = [=, this](float u) {
    node->SetPosition(Lerp(Lerp(start, control, u), Lerp(control, end, u), u));
    node->SetScale(kWindUpScale - u);
  };
  tween::Sequence()
      .Append(tween::Scale(node, kWindUpScale, kWindUpTime))
      .Join(tween::Move(node, {AwayFrom(end.x, start.x), AwayFrom(end.y, start.y)}, kWindUpTime))
      .Append(tween::Value(0, 1, duration, this, fly).SetEase(Ease::Linear))
      .OnComplete(this, [this] { MoveComplete(); });
}

void AdPropCtrl::MoveComplete() {
  ShapeFactory::Recycle(node);
  // The mark is cleared before the check below, so the cell is free again even when its cube has
  // gone during the flight.
  slt->isChoose = false;
  if (!slt->IsBall()) return;
  // The cube's bits are merged into the booster's, so they must be read before ReplaceShape
  // changes the cell.
  const Ref<Shape> booster = ShapeFactory::GetShape(_bit | slt->ShapeBit());
  // Granted, not made: it is no booster that the player's group formed.
  if (const Ref<ComboItem> combo = booster.As<ComboItem>()) combo->isBooster = true;
  slt->ReplaceShape(booster);
  const Ref<Node> picture = booster->shapeNode;
  picture->SetScale(0.2f);
  tween::Scale(picture, 1.f, 0.5f).SetEase(Ease::OutBack);
  GameSetting::PlayEffect("specialItem_place");
  ShapeFactory::CreateEffectAt("effect_hj_cs", 2, slt->Position());
}

}  // namespace tovik
