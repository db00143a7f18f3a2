#include "level_screens/start_boosters/ad_prop_ctrl.h"

#include "framework/sound/game_setting.h"
#include "rules/resources/shape_factory.h"

namespace tovik {
namespace {

constexpr float kWindUp = 0.3f, kWindUpTime = 0.2f, kWindUpScale = 1.5f, kFlightTime = 0.3f;

std::string_view ImageName(int propId) {
  return propId == Const::ITEM_ROCKET ? "UI_Rocket" : propId == Const::ITEM_BOMB ? "UI_Bomb" : "UI_Disco";
}

float AwayFrom(float end, float start) { return end > start ? start - kWindUp : start + kWindUp; }

}  // namespace

TOVIK_COMPONENT(AdPropCtrl);

void AdPropCtrl::Init(int propId, Ref<Slot> target) {
  image->SetSprite(ImageName(propId));
  node->SetScale(0.3f);
  const Vec3 start = node->Position(), end = target->Position(), control{end.x, start.y};
  const auto fly = [=, this](float u) {
    node->SetPosition(Lerp(Lerp(start, control, u), Lerp(control, end, u), u));
    node->SetScale(kWindUpScale - u);
  };
  tween::Sequence()
      .Append(tween::Scale(node, 1.2f, 0.2f))
      .Append(tween::Scale(node, 1.f, 0.2f).SetEase(Ease::OutBack))
      .AppendInterval(0.3f)
      .Append(tween::Scale(node, kWindUpScale, kWindUpTime))
      .Join(tween::Move(node, {AwayFrom(end.x, start.x), AwayFrom(end.y, start.y)}, kWindUpTime))
      .Append(tween::Value(0, 1, kFlightTime, this, fly).SetEase(Ease::Linear))
      .OnComplete(this, [this, propId, target] { MoveComplete(propId, target); });
}

void AdPropCtrl::MoveComplete(int propId, Ref<Slot> target) {
  ShapeFactory::Recycle(node);
  target->isChoose = false;
  if (!target->IsBall()) return;
  target->ReplaceShape(propId | target->ShapeBit());
  const Ref<Node> picture = target->shape->shapeNode;
  picture->SetScale(0.2f);
  tween::Scale(picture, 1.f, 0.5f).SetEase(Ease::OutBack);
  GameSetting::PlayEffect("specialItem_place");
  ShapeFactory::CreateEffectAt("effect_hj_cs", 2, target->Position());
}

}  // namespace tovik
